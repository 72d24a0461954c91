// Display texts of coded fields: legal forms by code, religions by value in the columns from
// 2012 on and before 2012 (a text before 2012 that holds only from a year on gives "Schlüssel
// unbekannt" before that year; 0 means always). Tables built on first use, then read-only.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace quba::print2 {

struct ReligionText {
    std::string wert;
    std::string ab2012;
    std::string vor2012;
    int vor2012Ab;
};

const std::map<int, std::string>& rechtsformTexte();
// Every value but "10", which names the paired free-text field.
const std::vector<ReligionText>& religionTexte();

}  // namespace quba::print2
