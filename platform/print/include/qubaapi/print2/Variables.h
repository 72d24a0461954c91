// The framework's variable stores. FormatStateVariables: one scope of print variables (texts,
// ints, unsigned values, one store per name), reading through to its parent scope when a name
// is not its own; setting always writes the scope itself. SimplyTypedMap (base EntryMap): the
// plain text maps of a fixation's parameters, exports and a component's variables.
//
// A store may observe every write (the engine traces them). Owned through shared or intrusive
// pointers by whoever made them; not thread-safe.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "qubaapi/print2/BaseObject.h"

namespace quba::print2 {

using Variablenwert = std::variant<std::string, int, unsigned>;
// Called with the store's name, the variable's name and its value as text.
using Schreibbeobachter = std::function<void(const std::string&, const std::string&, const std::string&)>;

QUBA_PRINT_API std::string alsText(const Variablenwert& wert);

class QUBA_PRINT_API FormatStateVariables {
public:
    FormatStateVariables(std::string name, int contextId, std::shared_ptr<FormatStateVariables> parent = nullptr);
    virtual ~FormatStateVariables();

    bool hasVariable(const std::string& name) const;
    // Each getter answers false and leaves `wert` unchanged when the name is unset or of
    // another type.
    bool getStringVariable(const std::string& name, std::string& wert) const;
    bool getIntVariable(const std::string& name, int& wert) const;
    bool getUnsignedVariable(const std::string& name, unsigned& wert) const;
    void setStringVariable(const std::string& name, const std::string& wert);
    void setIntVariable(const std::string& name, int wert);
    void setUnsignedVariable(const std::string& name, unsigned wert);
    int getContextId() const { return contextId_; }
    const std::string& getName() const { return name_; }

    void setBeobachter(Schreibbeobachter beobachter) { beobachter_ = std::move(beobachter); }

private:
    const Variablenwert* finde(const std::string& name) const;
    void setze(const std::string& name, Variablenwert wert);

    std::string name_;
    int contextId_;
    std::shared_ptr<FormatStateVariables> parent_;
    std::map<std::string, Variablenwert> werte_;
    Schreibbeobachter beobachter_;
};

class QUBA_PRINT_API EntryMap : public BaseObject {
public:
    ~EntryMap() override;
    bool hasEntry(const std::string& name) const { return eintraege_.count(name) != 0; }
    const std::map<std::string, std::string>& getEntries() const { return eintraege_; }
    void setBeobachter(std::string name, Schreibbeobachter beobachter) {
        name_ = std::move(name);
        beobachter_ = std::move(beobachter);
    }

protected:
    std::map<std::string, std::string> eintraege_;
    std::string name_;
    Schreibbeobachter beobachter_;
};

class QUBA_PRINT_API SimplyTypedMap : public EntryMap {
public:
    ~SimplyTypedMap() override;
    // False and `wert` unchanged when absent.
    bool getStringVariable(const std::string& name, std::string& wert) const;
    void setStringVariable(const std::string& name, const std::string& wert);
};

}  // namespace quba::print2
