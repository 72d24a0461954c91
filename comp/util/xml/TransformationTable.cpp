// The transformations of a transforming read (TransformationTable.h).
#include "util/xml/TransformationTable.h"

#include <stdexcept>

namespace quba::util::xml {
namespace {

// Gives the same text for every content.
class StaticTransformationFunction : public ITransformationFunction {
public:
    explicit StaticTransformationFunction(std::string text) : text_(std::move(text)) {}
    std::string transform(const std::string&) override { return text_; }

private:
    std::string text_;
};

}  // namespace

TransformationTable::TransformationTable() = default;
TransformationTable::~TransformationTable() = default;
// Entries hold plain pointers to the functions. They survive a move because the owned functions
// live on the heap and keep their addresses.
TransformationTable::TransformationTable(TransformationTable&&) noexcept = default;
TransformationTable& TransformationTable::operator=(TransformationTable&&) noexcept = default;

// The table owns the function made here, while the entry only points to it.
int TransformationTable::addText(const std::string& xpath, const std::string& text) {
    owned_.push_back(std::make_unique<StaticTransformationFunction>(text));
    return addFunction(xpath, owned_.back().get());
}

// A function passed in by the caller is not owned and must live as long as the table uses it. The
// result is the entry's index, as getMatchRanges and addMatchRange take it.
int TransformationTable::addFunction(const std::string& xpath, ITransformationFunction* function) {
    if (function == nullptr) throw std::invalid_argument("Transformationsfunktion fehlt");
    entries_.push_back(Entry{xpath, function, {}});
    return static_cast<int>(entries_.size() - 1);
}

// When several entries share an XPath, the first one added answers; the others are reached by
// index only.
TransformationTable::MatchRanges TransformationTable::getMatchRanges(const std::string& xpath) const {
    for (const Entry& entry : entries_) {
        if (entry.xpath == xpath) return entry.ranges;
    }
    return {};
}

TransformationTable::MatchRanges TransformationTable::getMatchRanges(std::size_t index) const {
    return index < entries_.size() ? entries_[index].ranges : MatchRanges();
}

// An unknown index throws std::out_of_range here, whereas getMatchRanges answers it with no
// ranges.
void TransformationTable::addMatchRange(std::size_t index, MatchRange range) {
    entries_.at(index).ranges.push_back(range);
}

}  // namespace quba::util::xml
