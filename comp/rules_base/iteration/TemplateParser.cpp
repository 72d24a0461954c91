/*
 * Turns the text form of a template, name@usb@index->text#semantic, into an RtIdentifierTemplate.
 * parseTemplate cuts the parts off from the right and passes the @ pieces to parseToken;
 * parseSemanticIndex calls back into parseTemplate when the part after # is itself a template.
 */
#include "rules_base/TemplateParser.h"

#include "rules_base/IndexKonstante.h"
#include "rules_base/RtIdentifierTemplateBuilder.h"
#include "rules_base/RtStringUtil.h"
#include "rules_base/TemplateTexts.h"

#include <boost/lexical_cast.hpp>

#include <vector>

namespace tarvelrules_33_0 {

namespace {

IndexRange parseToken(const std::string& token) {
    if (token == "e") return IndexRange(IndexKonstante::ITERATION, IndexKonstante::ITERATION);
    if (token == IndexKonstante::TEXT_KEINE) return IndexRange(IndexKonstante::KEINE, IndexKonstante::KEINE);
    if (token == IndexKonstante::TEXT_REFERENZ) return IndexRange(IndexKonstante::REFERENZ, IndexKonstante::REFERENZ);
    if (token == IndexKonstante::TEXT_GRUPPEN_ITERATION)
        return IndexRange(IndexKonstante::GRUPPEN_ITERATION, IndexKonstante::GRUPPEN_ITERATION);
    // The special tokens must be matched before this split: -4 would fall into an empty piece and
    // 4, and the empty one fails the conversion. A plain 7 is a single piece, read as both bounds.
    std::vector<std::string> parts;
    split(token, '-', parts);
    return IndexRange(boost::lexical_cast<int32_t>(parts.front()), boost::lexical_cast<int32_t>(parts.back()));
}

}  // namespace

RtIdentifierTemplate parseTemplate(const std::string& text) {
    RtIdentifierTemplateBuilder builder;
    std::string rest = text;
    // The # part goes first, so an arrow or @ inside the semantic index stays with it.
    if (const auto hash = rest.find('#'); hash != std::string::npos) {
        builder.semantic(parseSemanticIndex(rest.substr(hash + 1)));
        rest.erase(hash);
    }
    if (const auto arrow = rest.find(TemplateTexts::SCHLUESSEL_TRENNER); arrow != std::string::npos) {
        builder.text(rest.substr(arrow + TemplateTexts::SCHLUESSEL_TRENNER.size()));
        rest.erase(arrow);
    }
    std::vector<std::string> pieces;
    // Trimming removes the blanks before an arrow, which would otherwise spoil the last number.
    split(trim(rest, " "), '@', pieces);
    builder.name(pieces[0]);
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const IndexRange range = parseToken(pieces[i]);
        if (i == 1)
            builder.usbRange(range.from, range.to);
        else
            builder.indexRange(range.from, range.to);
    }
    return builder.build();
}

SemanticIndexTemplate parseSemanticIndex(const std::string& text) {
    if (text.empty()) return SemanticIndexTemplate(std::string());
    // Quotes mark a plain text; without them the text is read as a template.
    if (text[0] == '"') return SemanticIndexTemplate(stripFirstAndLast(text));
    return SemanticIndexTemplate(parseTemplate(text));
}

}  // namespace tarvelrules_33_0
