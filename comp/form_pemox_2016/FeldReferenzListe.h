// Parses a list of field references as the local mandatory-field lists write them:
// "Erstellungsdatum[1,1];Name_0[1,1,1]", each piece a reference Name[i,j] or Name[usb][i,j].
// Stateless; safe from any thread.
#pragma once

#include <string>
#include <vector>

#include "rules_meta/Feldreferenz.h"

namespace quba_pemox_2016 {

// The references of the non-empty pieces between ';', in text order; "" gives none. Throws
// std::invalid_argument for a piece that is no field reference.
std::vector<tarvelrules_33_0::Feldreferenz> parseFeldReferenzListe(const std::string& text);

}  // namespace quba_pemox_2016
