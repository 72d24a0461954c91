// A form front for the plug-in's tests, with settable form properties, optional meta data and an
// optional validator front. Used only by the tests and the fuzz entry.
#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "IFormularFront.h"
#include "rules_meta/IMetaDatenartVZApp.h"

namespace quba::qim2::test {

namespace tr = tarvelrules_33_0;

// A front with the given form properties and meta data.
class TestFront : public IFormularFront {
public:
    explicit TestFront(const tr::IMetaDatenartVZApp* meta = nullptr) : meta_(meta) {}
    boost::any getProperty(const std::string& key) const override {
        const auto it = eigenschaften.find(key);
        return it == eigenschaften.end() ? boost::any() : it->second;
    }
    const tr::IMetaDatenartVZApp* getMeta() const override { return meta_; }
    quba_pemox_2016::IQZValidator& getQZValidator() const override {
        if (validator == nullptr) throw std::logic_error("no validator");
        return *validator;
    }

    quba_pemox_2016::IQZValidator* validator = nullptr;

    std::map<std::string, boost::any> eigenschaften;

private:
    const tr::IMetaDatenartVZApp* meta_;
};

}  // namespace quba::qim2::test
