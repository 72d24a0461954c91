// AuswahlListenWriter: collects the value lists of fields by field identifier (ascending by
// bytes, the first list of an identifier kept) and, when finished, writes them as one
// "QubaGetAuswahlListen" document in ISO-8859-15 into the caller's text; nothing is written
// for no lists. One writer per call; the text must outlive it. Not thread-safe.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "util/xml/XmlStreamWriter.h"

namespace quba::qim2 {

class AuswahlListenWriter : public util::xml::XmlStreamWriter {
public:
    explicit AuswahlListenWriter(std::string& ausgabe);

    void addAuswahlListe(const std::string& feldkennung, const std::vector<std::string>& werte);
    // Writes the collected lists, then forgets them.
    void finish();

private:
    std::map<std::string, std::vector<std::string>> listen_;
};

}  // namespace quba::qim2
