/*
 * Looks up a field's meta data by name and returns the text stored there under "PfadName". Both
 * queries run inside one wrapper that turns a failed cast or a runtime error into a
 * std::runtime_error naming the field; exceptions of other types pass through unchanged.
 */
#include "qubaqim2/FeldPfadName.h"

#include <stdexcept>

#include "rules_meta/IMetaFeld.h"

namespace quba::qim2 {

namespace {

// Runs the meta data query; its failures become errors that name the field.
template <typename Abfrage>
auto mitFeldname(const std::string& name, Abfrage abfrage) {
    // bad_any_cast derives from std::bad_cast, not from std::runtime_error, so it needs a handler
    // of its own.
    try {
        return abfrage();
    } catch (const boost::bad_any_cast& e) {
        throw std::runtime_error("Meta-Informationen zum Feld \"" + name +
                                 "\" liegen nicht im richtigen Format vor: " + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("Es liegen keine entsprechenden Meta-Informationen zum Feld \"" + name +
                                 "\" vor: " + e.what());
    }
}

}  // namespace

std::string getFeldPfadName(const tarvelrules_33_0::IMetaDatenartVZApp& meta, const std::string& name) {
    const auto* feld = mitFeldname(name, [&]() -> const tarvelrules_33_0::IMetaFeld* {
        const boost::any antwort = meta.getWertParams("MetaFeld", {boost::any(name)});
        // An empty answer becomes a null pointer; casting an empty any would throw and be reported
        // as a wrong format.
        return antwort.empty() ? nullptr : boost::any_cast<const tarvelrules_33_0::IMetaFeld*>(antwort);
    });
    if (feld == nullptr) {
        throw std::runtime_error("Meta-Informationen zum Feld \"" + name + "\" koennen nicht geladen werden");
    }
    return mitFeldname(name, [&] { return boost::any_cast<std::string>(feld->getWert("PfadName")); });
}

}  // namespace quba::qim2
