/*
 * Merges the return codes of successive steps: errors outweigh hints, hints outweigh 0, and the
 * first other code stays for good and makes shouldContinue() false.
 */
#include "qubaqim2/ReturnCodes.h"

namespace quba::qim2 {

int mergeReturnCodes(int bisher, int naechster) {
    switch (bisher) {
        case 0:
            return naechster;
        case RC_HINWEISE_GEFUNDEN:
            return naechster != 0 ? naechster : bisher;
        case RC_FEHLER_GEFUNDEN:
            return naechster != 0 && naechster != RC_HINWEISE_GEFUNDEN ? naechster : bisher;
        default:
            return bisher;
    }
}

bool shouldContinue(int code) { return code == 0 || code == RC_FEHLER_GEFUNDEN || code == RC_HINWEISE_GEFUNDEN; }

}  // namespace quba::qim2
