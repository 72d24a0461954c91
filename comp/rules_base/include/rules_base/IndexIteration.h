// IndexIteration: a lower and an upper bound per dimension (dimension 0 is the usb) whose
// index tuples an IndexIterator enumerates like an odometer, the last dimension fastest.
// The first dimension whose lower bound is -6 runs over the keys of index groups instead of
// numbers (the iteration's name alone when it is set, else the keys its group source gives;
// with neither there is no tuple). Large index spaces can be walked through the run's
// register of existing prefixes.
//
// A value type. The group source and the prefix register are not owned; they must outlive the
// iteration and every iterator made from it. Not thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvelrules_33_0 {

class IndexIterator;
class IterationState;
class RtIdentifierTemplate;
class RtInternalIdentifier;
class IValidationStateView;

class IndexIteration {
public:
    // Index spaces of more tuples than this are walked through the prefix register.
    static constexpr int64_t PREFIX_FILTER_THRESHOLD = 100;

    // lower and upper must have the same size (std::invalid_argument otherwise).
    IndexIteration(std::vector<int32_t> lower, std::vector<int32_t> upper);
    IndexIteration(std::vector<int32_t> lower, std::vector<int32_t> upper, std::vector<std::string> groupNames,
                   IValidationStateView* groupSource);
    IndexIteration(std::vector<int32_t> lower, std::vector<int32_t> upper, IValidationStateView* prefixFilter,
                   std::vector<std::string> groupNames, IValidationStateView* groupSource);
    IndexIteration(std::vector<int32_t> lower, std::vector<int32_t> upper, IValidationStateView* prefixFilter,
                   int32_t offset);

    // Bounds of the template, with every -1 replaced by the state's value at that position
    // (std::out_of_range when the state is too short); the name is the state's group key.
    static IndexIteration fromTemplate(const RtIdentifierTemplate& tmpl, const IterationState& state);
    // Bounds equal to the identifier's usb and indices, -1 replaced as above.
    static IndexIteration fromIdentifier(const RtInternalIdentifier& identifier, const IterationState& state);

    IndexIterator iterator() const;
    // The first state, or the lower bounds (1 at the group position) with an empty name.
    IterationState firstStateOrDefault() const;

    std::size_t size() const { return lower_.size(); }
    // Number of tuples: the product of (upper - lower + 1) with every factor at least 0, in
    // 64 bits, saturated at INT64_MAX; 1 for no dimensions.
    int64_t count() const;

    const std::vector<int32_t>& getLower() const { return lower_; }
    const std::vector<int32_t>& getUpper() const { return upper_; }
    int32_t getGroupPosition() const { return groupPosition_; }
    const std::string& getName() const { return name_; }
    bool hasPrefixFilter() const { return prefixFilter_ != nullptr; }

    // Positions past the end throw std::out_of_range.
    void setLower(std::size_t position, int32_t value);
    void setUpper(std::size_t position, int32_t value);
    void pin(std::size_t position, int32_t value);
    // Lowers the upper bound to the maximum (not below the lower bound) unless the dimension
    // is a single value; answers whether the bound was lowered.
    bool clampUpper(std::size_t position, int32_t maximum);
    // Sets the prefix register only when the index space exceeds PREFIX_FILTER_THRESHOLD.
    void installPrefixFilter(IValidationStateView* prefixRegister);
    void setName(const std::string& name) { name_ = name; }
    // Pins dimension k + 1 to every non-zero value k of the vector; false at the first value
    // outside its dimension's bounds (or beyond the last dimension).
    bool restrictTo(const std::vector<int32_t>& indices);

private:
    friend class IndexIterator;

    void initGroupPosition();

    std::vector<int32_t> lower_;
    std::vector<int32_t> upper_;
    int32_t offset_ = -1;
    int32_t groupPosition_ = -1;
    std::vector<std::string> groupNames_;
    IValidationStateView* groupSource_ = nullptr;
    IValidationStateView* prefixFilter_ = nullptr;
    std::string name_;
};

}  // namespace tarvelrules_33_0
