/*
 * Answers the rule engine's questions about tax numbers and tax offices from the host's definition
 * data. Most answers are copied into members and returned by reference, so a reference shows the
 * latest answer and changes with the next call of the same method. Without definition data the
 * methods give empty values or false instead of failing.
 */
#include "qubaqim2/DefdatenSteuernummerImpl.h"

#include <memory>

#include "util/StringUtil.h"

namespace quba::qim2 {

namespace iface = plugin2::iface;

const tarvelrules_33_0::IFormatierung& DefdatenSteuernummerImpl::getFormatierung(int32_t land) {
    // Reset first, so that a state the host does not know gives an empty format and not the one
    // asked for before.
    formatierung_ = FormatierungImpl();
    // The host hands over an object that is freed on return, which is why its values are copied
    // out one by one.
    const std::unique_ptr<iface::IDefFormatierung> host(defdaten_ == nullptr ? nullptr
                                                                             : defdaten_->getFormatierung(land));
    if (host) {
        formatierung_.zahlen[0] = host->getStellenBezirk();
        formatierung_.zahlen[1] = host->getStellenFinanzamt();
        formatierung_.zahlen[2] = host->getZusatzzahl();
        formatierung_.zahlen[3] = host->getStellenUnterscheidungsnummer();
        formatierung_.texte[0] = host->getPraefix();
        formatierung_.texte[1] = host->getTrennerNachFinanzamt();
        formatierung_.texte[2] = host->getTrennerNachBezirk();
        formatierung_.texte[3] = host->getTrennerVorPruefziffer();
    }
    return formatierung_;
}

bool DefdatenSteuernummerImpl::isGueltigeFinanzamtsnummer(int32_t finanzamt) {
    return defdaten_ != nullptr && defdaten_->isGueltigeBundesfinanzamtsnummer(finanzamt);
}

const tarvelrules_33_0::IPruefziffernverfahrenDefinition& DefdatenSteuernummerImpl::getPruefziffernverfahren(
    int32_t land, int32_t finanzamt, int32_t bezirk) {
    // Emptied for the same reason as the format: factors of an earlier office must not remain.
    verfahren_ = PruefziffernverfahrenDefinitionImpl();
    const std::unique_ptr<iface::IDefPruefziffernverfahren> host(
        defdaten_ == nullptr ? nullptr : defdaten_->getPruefziffernverfahren(land, finanzamt, bezirk));
    if (host) {
        verfahren_.name = host->getName();
        verfahren_.faktoren = host->getFaktoren();
        verfahren_.summanden = host->getSummanden();
    }
    return verfahren_;
}

// The host writes the office name, its second part (dropped), street, postcode and town; the
// address parts are street, postcode, town and name. Emptied first, so that an office the host
// does not know never shows the address of the office asked before.
const tarvelrules_33_0::IFinanzamtAdresse& DefdatenSteuernummerImpl::getFinanzamtAdresse(int32_t finanzamt) {
    adresse_ = FinanzamtAdresseImpl();
    if (defdaten_ == nullptr) return adresse_;
    std::string zusatz;
    // A return value other than 0 means failure. The strings may be partly written by then, so the
    // whole address is emptied again.
    if (defdaten_->getFinanzamtAdresse(util::toString(finanzamt), adresse_.teile[3], zusatz, adresse_.teile[0],
                                       adresse_.teile[1], adresse_.teile[2], 0) != 0) {
        adresse_ = FinanzamtAdresseImpl();
    }
    return adresse_;
}

// Returned by value, so this result outlives later calls. It is empty unless the host fills it in.
std::string DefdatenSteuernummerImpl::getBundeslandName(int32_t land) {
    std::string name;
    if (defdaten_ != nullptr) defdaten_->getBundeslandName(name, land);
    return name;
}

const std::vector<std::pair<std::string, std::string>>& DefdatenSteuernummerImpl::getNegativmuster(int32_t land) {
    textpaare_ =
        defdaten_ == nullptr ? std::vector<std::pair<std::string, std::string>>() : defdaten_->getTextpaare(land);
    return textpaare_;
}

bool DefdatenSteuernummerImpl::isGueltigesLaenderkuerzel(const std::string& laenderkuerzel) {
    return defdaten_ != nullptr && defdaten_->isGueltigesLaenderkuerzel(laenderkuerzel);
}

}  // namespace quba::qim2
