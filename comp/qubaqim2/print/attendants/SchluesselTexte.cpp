// The display texts of coded legal-form and religion fields (ISO-8859-15).
#include "attendants/SchluesselTexte.h"

namespace quba::print2 {

// Maps the number of a legal form to its text; rechtsformText converts the field value to an int
// and searches here. The numbers have gaps, such as 17, 18 and 30, and a missing number is a
// normal case that the caller answers with its unknown text, so look up with find. Keep 0 out of
// the table, because the caller uses it for values it cannot convert. The umlauts are single bytes
// written as octal escapes, which end after three digits: in "au\337er" a hex escape would also
// swallow the "e".
const std::map<int, std::string>& rechtsformTexte() {
    static const std::map<int, std::string> texte = {
        {11, "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
        {12,
         "Sonstige(r) Einzelgewerbetreibende(r) (au\337er Hausgewerbetreibende oder gleichgestellte Person nach dem "
         "Heimarbeitergesetz)"},
        {13, "Land- oder Forstwirt"},
        {14, "Angeh\366rige(r) der freien Berufe"},
        {15, "Sonstige selbstst\344ndig t\344tige Person"},
        {16, "Person mit Beteiligungen an gewerbl. Personengesellschaften"},
        {19, "Sonstige nat\374rliche Person"},
        {20, "Atypische stille Gesellschaft"},
        {21, "Offene Handelsgesellschaft"},
        {22, "Kommanditgesellschaft"},
        {23, "GmbH u. Co. KG"},
        {24, "GmbH u. Co. OHG"},
        {25, "Aktiengesellschaft u. Co. KG"},
        {26, "Aktiengesellschaft u. Co. OHG"},
        {27, "Gesellschaft des b\374rgerlichen Rechts"},
        {28, "Europ\344ische wirtschaftliche Interessenvereinigung"},
        {29, "Sonstige Personengesellschaft (z.B. Grundst\374cksgemeinschaft o.\304.)"},
        {31, "Aktiengesellschaft"},
        {32, "Kommanditgesellschaft auf Aktien"},
        {33, "Kolonialgesellschaft"},
        {34, "Bergrechtliche Gewerkschaft"},
        {35, "Gesellschaft mit beschr\344nkter Haftung"},
        {36, "Europ\344ische Aktiengesellschaft"},
        {37, "Unternehmergesellschaft (haftungsbeschr\344nkt)"},
        {39, "Sonstige Kapitalgesellschaft"},
        {41, "Kreditgenossenschaft, die Kredite ausschlie\337lich an ihre Mitglieder gew\344hrt"},
        {42,
         "Zentralkasse, die Kredite ausschlie\337lich an ihre Mitglieder gew\344hrt und sich auf genossenschaftl. "
         "Aufgaben beschr\344nkt"},
        {43, "Landwirtschaftl. Nutzungs- oder Verwaltungsgenossenschaft"},
        {44, "Realgemeinde"},
        {45, "SCE Europ\344ische Genossenschaft"},
        {49, "Andere Erwerbs- oder Wirtschaftsgenossenschaft"},
        {51, "Versicherungsverein auf Gegenseitigkeit"},
        {59, "Sonstige juristische Person des privaten Rechts"},
        {61, "Nichtrechtsf\344higer Verein, Anstalt, Stiftung oder anderes Zweckverm\366gen"},
        {71, "Staatsbank"},
        {72, "\326ffentliche oder unter Staatsaufsicht stehende Sparkasse"},
        {73, "Sonstige Kreditanstalt des \366ffentlichen Rechts"},
        {74, "\326ffentl.-rechtl. Versorgungs-, Verkehrs- oder Hafenbetrieb"},
        {79, "Sonstiger Betrieb gewerblicher Art von jur. Personen des \366ffentlichen Rechts"},
        {81, "Gebietsk\366rperschaft"},
        {82, "\326ffentl.-rechtl. Religionsgemeinschaft"},
        {83, "Sonstige juristische Personen des \366ffentlichen Rechts"},
        {91, "Ausl\344ndische K\366rperschaft"},
        {92, "Ausl\344ndische Personengesellschaft"},
        {99, "Sonstige ausl\344ndische Rechtsform"},
    };
    // The table is built once, on the first call, and C++ guarantees this even if several threads
    // arrive together. It then lives until the program ends, so the reference and iterators into
    // it stay valid for callers.
    return texte;
}

// Each row holds the key, the text from 2012 on, the text before 2012 and the first year in which
// the older text applies. A 0 there sets no lower limit: "03" has its older text for every earlier
// year, while "20" has it only from 2000 to 2011. Keys known on just one side of 2012 carry the
// unknown text on the other, as "06" does for the newer years and "25" for the older ones. There
// is no row for "10", since religionText answers that key before it searches. The search stops at
// the first match, so a second row with the same key would never be used.
const std::vector<ReligionText>& religionTexte() {
    static const std::vector<ReligionText> texte = {
        {"01", "Evangelisch-lutherisch", "evangelisch-lutherisch", 0},
        {"02", "Evangelisch", "evangelisch", 0},
        {"03", "R\366misch-katholisch", "r\366misch-katholisch", 0},
        {"04", "Altkatholisch", "altkatholisch", 0},
        {"05", "Evangelisch-reformiert", "evangelisch-reformiert", 0},
        {"06", "Schl\374ssel unbekannt", "evangelisch-uniert", 0},
        {"07", "Franz\366sisch-reformiert", "franz. reformiert", 0},
        {"08", "Schl\374ssel unbekannt", "israelitisch", 0},
        {"09", "Schl\374ssel unbekannt", "j\374disch", 0},
        {"11", "nicht kirchensteuerpflichtig", "keine Religion", 0},
        {"12", "Israelitische Religionsgemeinschaft W\374rttemberg", "israelitisch-w\374rttembergisch", 0},
        {"13", "Freireligi\366se Landesgemeinde Baden", "freireligi\366s - badisch", 0},
        {"14", "Freireligi\366se Landesgemeinde Pfalz", "freireligi\366s - Pfalz", 0},
        {"15", "Freireligi\366se Gemeinde Mainz", "freireligi\366s - Mainz", 0},
        {"16", "Freie Religionsgemeinschaft Alzey", "freie Religionsgemeinschaft Alzey", 0},
        {"17", "Freireligi\366se Gemeinde Offenbach", "freireligi\366se Gemeinde Offenbach", 0},
        {"18", "J\374dische Gemeinde Frankfurt (Hessen)", "israelitische Kultussteuer Frankfurt", 0},
        {"19", "J\374dische Gemeinden im Landesverband Hessen", "israelitische Kultussteuer Land Hessen", 0},
        {"20", "Evangelisch-reformierte Kirche B\374ckeburg", "evangelisch-reformierte Kirche B\374ckeburg", 2000},
        {"21", "Evangelisch-reformierte Kirche Stadthagen", "evangelisch-reformierte Kirche Stadthagen", 2000},
        {"22", "Evangelisch-reformierte Gemeinde G\366ttingen", "evangelisch-reformierte Gemeinde G\366ttingen", 2000},
        {"23", "J\374dische Gemeinde Hannover", "j\374dische Gemeinde Hannover", 2000},
        {"24", "J\374dische Gemeinde Hamburg", "j\374dische Gemeinde Hamburg", 2006},
        {"25", "Israelitische Religionsgemeinschaft Baden", "Schl\374ssel unbekannt", 0},
        {"26", "Landesverband der israelitischen Kultusgemeinden in Bayern", "Schl\374ssel unbekannt", 0},
        {"27", "J\374dische Kultusgemeinden Bad Kreuznach und Koblenz", "Schl\374ssel unbekannt", 0},
        {"28", "Israelitisch (Saarland)", "Schl\374ssel unbekannt", 0},
        {"29", "Nordrhein-Westfalen: Israelitisch (j\374disch)", "Schl\374ssel unbekannt", 0},
    };
    // As with the legal forms, the rows are created once and kept to the end of the program.
    // religionText returns its text by value, so its callers hold no reference into this table.
    return texte;
}

}  // namespace quba::print2
