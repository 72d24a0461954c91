/*
 * Logs the number of blocks, then a heading counted from 1 and the block's own dump for each, in
 * list order.
 */
#include "qubaqim2/QIMNutzdatenListe.h"

#include "qubaqim2/HostLog.h"

namespace quba::qim2 {

void QIMNutzdatenListe::dump() const {
    logge(2, logText("QIMNutzdatenListe  Nutzdatenliste mit ", bloecke_.size(), " Nutzdatensaetzen:"));
    for (std::size_t k = 0; k < bloecke_.size(); ++k) {
        logge(1, logText("QIMNutzdatenListe  - ", k + 1, ". Nutzdatensatz:"));
        bloecke_[k]->dump();
    }
}

}  // namespace quba::qim2
