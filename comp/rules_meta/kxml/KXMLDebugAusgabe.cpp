/*
 * Renders the result of a K-XML read as one line of test-case XML for debugging. kxmlDebugAusgabe
 * takes data kind and version from the control information, then walks the data and lets
 * kxmlIdentifierText turn each identifier into a path with bracketed indices. Field values are
 * left out.
 */
#include "kxml/KXMLDebugAusgabe.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "rules_base/RtStringUtil.h"

namespace tarvelrules_33_0 {

namespace {

void schritt(std::string& aus, const std::string& teil, const std::string& index) {
    aus += '/';
    aus += teil;
    aus += '[';
    aus += index;
    aus += ']';
}

}  // namespace

std::string kxmlIdentifierText(const IIdentifier& identifier) {
    const std::string& name = identifier.getName();
    const std::vector<int32_t>& indices = identifier.getIndices();
    std::vector<std::string> teile;
    split(name, '/', teile);
    teile.erase(teile.begin());  // the empty text before the leading '/'

    const std::size_t k = teile.size();
    const std::size_t n = indices.size();
    std::string aus = "/[";
    // For -2 the leading brackets stay empty, as in "/[]/A[1]"; 0 is printed like other numbers.
    if (identifier.getUsb() != -2) {
        aus += toString(identifier.getUsb());
    }
    aus += ']';

    // Counts that cannot be aligned are padded to the longer side: index 1 over "/A/B" gives
    // "/A[1]/B[]", indices 1 and 2 over "/A" give "/A[1]/[2]".
    if (name.empty() || n < 2 || k < 2 || (n != k && n != 2)) {
        for (std::size_t i = 0; i < std::max(k, n); ++i) {
            schritt(aus, i < k ? teile[i] : std::string(), i < n ? toString(indices[i]) : "");
        }
    } else if (n == k) {
        for (std::size_t i = 0; i < k; ++i) {
            schritt(aus, teile[i], toString(indices[i]));
        }
    } else {
        // Two indices over a longer path: the first and the last step carry them.
        schritt(aus, teile[0], toString(indices[0]));
        // At least three steps here, as equal counts were handled above: "/A/B/C" with 1 and 2
        // gives "/A[1]/B[]/C[2]".
        for (std::size_t j = 1; j + 1 < k; ++j) {
            schritt(aus, teile[j], "");
        }
        schritt(aus, teile[k - 1], toString(indices[1]));
    }
    return aus;
}

std::string kxmlDebugAusgabe(const ISteuerungsInformation& steuerung, const IDaten& daten) {
    const std::string art = steuerung.getArt();
    const std::string version = steuerung.getVersion();
    std::string aus = "Ergebnis des K-XML-Readers (" + art + "_" + version + "): ";
    aus += "<Testfall aktiv=\"ja\" nr=\"0\" beschreibung=\"Datenartversion laut K-XML-Reader: " + art + "-" + version +
           "\" methodName=\"checkAll\"><Daten>";
    // getIdentifier() refers to the current entry, so it must be read before next() advances.
    for (auto it = daten.iterator(); it->hasNext(); it->next()) {
        aus += "<Feld name=\"" + kxmlIdentifierText(it->getIdentifier()) + "\"/>";
    }
    aus += "</Daten><Ergebnis></Ergebnis></Testfall>";
    return aus;
}

}  // namespace tarvelrules_33_0
