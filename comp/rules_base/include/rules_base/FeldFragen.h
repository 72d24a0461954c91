// FeldFragen: the questions that the formal phase and the run state ask about one field by its
// unique name, answered from the field's FeldAuskunft when the meta data view gave one and by the
// view's single operations otherwise (which then throw as they do).
//
// A small value over references: the view, the unique name and the FeldAuskunft (may be null)
// must outlive it.
#pragma once

#include "rules_base/IMetaDataValidierung.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvelrules_33_0 {

class FeldFragen {
public:
    FeldFragen(const IMetaDataValidierung& meta, const std::string& eindeutigerName, const FeldAuskunft* auskunft)
        : meta_(meta), name_(eindeutigerName), auskunft_(auskunft) {}

    const std::string& name() const { return name_; }
    const FeldAuskunft* auskunft() const { return auskunft_; }
    const std::vector<int32_t>& maxIndices() const {
        return auskunft_ != nullptr ? *auskunft_->maxIndices : meta_.getMaxIndices(name_);
    }
    int32_t maxUsb() const { return auskunft_ != nullptr ? auskunft_->maxUsb : meta_.getMaxUSB(name_); }
    const IFormatDefinition* format() const {
        return auskunft_ != nullptr ? auskunft_->format : meta_.getFormatDefinition(name_);
    }
    const std::string& pfadName() const {
        return auskunft_ != nullptr ? *auskunft_->pfadName : meta_.getPfadName(name_);
    }
    bool eindeutigesFeld() const {
        return auskunft_ != nullptr ? auskunft_->eindeutigesFeld : meta_.existiertEindeutigesFeld(name_);
    }
    bool indexFeld() const { return auskunft_ != nullptr ? auskunft_->indexFeld : meta_.istIndexFeld(name_); }

private:
    const IMetaDataValidierung& meta_;
    const std::string& name_;
    const FeldAuskunft* auskunft_;
};

}  // namespace tarvelrules_33_0
