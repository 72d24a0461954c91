/*
 * Checks the merging of return codes, the result set and the result document, mostly by comparing
 * whole documents byte for byte with strings put together from a few shared pieces. Tests that
 * write or read a document create a HostAttrappe first, which supplies the settings and collects
 * the log texts; the steering object decides which lists and success texts are asked for. Round
 * trips feed a written document back into the reader and write it again.
 */
#include "qubaqim2/ResultDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quba_host/HostSteuerung.h"
#include "qubaqim2/ReturnCodes.h"
#include "testing/HostAttrappe.h"

namespace quba::qim2 {
namespace {

// Ends without a line break, since each element that follows brings its own CR LF and tabs in
// front.
const std::string KOPF =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n"
    "<QubaBearbeiteVorgang xmlns=\"http://www.example.invalid/QubaXML/1.0/QubaBearbeiteVorgang\">";
const std::string ENDE = "\r\n</QubaBearbeiteVorgang>";
const std::string ERFOLG = "\r\n\t<Erfolg/>";

// Fits errors with the text "t" and no other members set, as empty ones are not written. Ticket
// and id go in unescaped, so they must hold no markup characters.
std::string fehlerElement(const std::string& ticket, const std::string& id) {
    return "\r\n\t<FehlerRegelpruefung>\r\n\t\t<Nutzdatenticket>" + ticket +
           "</Nutzdatenticket>\r\n\t\t<FachlicheFehlerId>" + id + "</FachlicheFehlerId>\r\n\t\t<Text>t</Text>" +
           "\r\n\t</FehlerRegelpruefung>";
}

// The string starts with old content, so each comparison also shows that writing replaces it. The
// context is null; the limits still come from the settings of the HostAttrappe in place.
std::string schreibe(const host::HostSteuerung& steuerung, const ProcessingResult& ergebnis) {
    std::string out = "alt";
    writeResultDocument(out, nullptr, steuerung, ergebnis);
    return out;
}

TEST(ReturnCodes, MergeUndWeiter) {
    struct Fall {
        int a, b, erwartet;
    };
    // Read as previous code, next code, expected code. An error (610001002) replaces a hint
    // (610001003) but not the other way round; a further code such as 610001865 replaces the error
    // and is then kept, even against a later 610001869.
    const Fall faelle[] = {{610001003, 0, 610001003},         {610001003, 610001002, 610001002},
                           {610001002, 610001003, 610001002}, {610001002, 610001865, 610001865},
                           {610001865, 610001002, 610001865}, {610001865, 610001869, 610001865},
                           {0, 610001017, 610001017}};
    for (const Fall& f : faelle) EXPECT_EQ(mergeReturnCodes(f.a, f.b), f.erwartet) << f.a << " " << f.b;
    for (int code : {0, 610001002, 610001003}) EXPECT_TRUE(shouldContinue(code)) << code;
    for (int code : {1, 610001001, 610001017, 610001032, 610001865, -610001002}) EXPECT_FALSE(shouldContinue(code));
}

TEST(ResultDocument, LimitsUndListen) {
    ProcessingResult viele;
    // 25 errors exceed the default limit of 20, so a missing limit shows in the count.
    for (int i = 0; i < 25; ++i) viele.addError("T" + std::to_string(i), 100000000 + i, "t");
    struct Fall {
        const char* name;
        bool mitSettings;
        const char* limit;  // error limit setting, null: none
        bool fehlerListe;
        std::size_t elemente;
        bool erfolg;
    };
    // A limit of -5 or "x" is unusable and falls back to 20. With a limit of 0, or with the list
    // not requested, no error is written, so the document reports success although 25 errors are
    // held.
    const Fall faelle[] = {
        {"kein Limit", false, nullptr, true, 20, false}, {"Limit 3", true, "3", true, 3, false},
        {"Limit 0", true, "0", true, 0, true},           {"Limit -5", true, "-5", true, 20, false},
        {"kein Text", true, "x", true, 20, false},       {"Liste nicht verlangt", false, nullptr, false, 0, true},
    };
    for (const Fall& f : faelle) {
        test::HostAttrappe host(f.mitSettings);
        if (f.limit != nullptr) host.settings.set("QimFehlerLimit", f.limit);
        host::HostSteuerung steuerung;
        steuerung.fehlerListe = f.fehlerListe;
        std::string erwartet = KOPF;
        for (std::size_t i = 0; i < f.elemente; ++i) {
            erwartet += fehlerElement("T" + std::to_string(i), std::to_string(100000000 + i));
        }
        if (f.erfolg) erwartet += ERFOLG;
        EXPECT_EQ(schreibe(steuerung, viele), erwartet + ENDE) << f.name;
    }
    // Ties the encoded keys to the plain names under which the tests store their settings.
    EXPECT_EQ(host::entschluessele(FEHLER_LIMIT_SCHLUESSEL).value_or(""), "QimFehlerLimit");
    EXPECT_EQ(host::entschluessele(HINWEIS_LIMIT_SCHLUESSEL).value_or(""), "QimHinweisLimit");
}

TEST(ResultDocument, LeeresTicketUndErfolgstexte) {
    test::HostAttrappe host;
    ProcessingResult ergebnis;
    ergebnis.addError("", 123456789, "a<b");
    ResultEntry hinweis;
    hinweis.id = "12345678";
    hinweis.regelName = "R";
    ergebnis.addHintEntry(hinweis);
    host::HostSteuerung steuerung;
    // The hint has an empty ticket too but gets no "-", as the placeholder is for errors alone.
    // Its rule name comes before its id, in the fixed order of the elements.
    EXPECT_EQ(
        schreibe(steuerung, ergebnis),
        KOPF +
            "\r\n\t<FehlerRegelpruefung>\r\n\t\t<Nutzdatenticket>-</Nutzdatenticket>"
            "\r\n\t\t<FachlicheFehlerId>123456789</FachlicheFehlerId>\r\n\t\t<Text>a&lt;b</Text>"
            "\r\n\t</FehlerRegelpruefung>"
            "\r\n\t<Hinweis>\r\n\t\t<RegelName>R</RegelName>\r\n\t\t<FachlicheHinweisId>12345678</FachlicheHinweisId>"
            "\r\n\t</Hinweis>" +
            ENDE);
    ergebnis.setTelenummer("0815");
    // The entries are still there, but with both lists switched off nothing is written and the
    // success element appears. It stays empty because no flag asks for the number yet.
    steuerung.fehlerListe = steuerung.hinweisListe = false;
    EXPECT_EQ(schreibe(steuerung, ergebnis), KOPF + ERFOLG + ENDE);
    steuerung.erfolgTextB = true;
    EXPECT_EQ(schreibe(steuerung, ergebnis),
              KOPF + "\r\n\t<Erfolg>\r\n\t\t<Telenummer>0815</Telenummer>\r\n\t</Erfolg>" + ENDE);
}

TEST(ResultDocument, LesenUndWiederSchreiben) {
    test::HostAttrappe host;
    EXPECT_EQ(readResultDocument("").errorCount() + readResultDocument("").hintCount(), 0u);
    ProcessingResult ergebnis;
    // All nine texts are filled and differ from each other, so a mix-up of two members would show
    // after the round trip.
    ResultEntry voll{"A1", "Kz81", "1", "2", "3", "P", "Regel", "123456789", "x & y"};
    ergebnis.addErrorEntry(voll);
    ergebnis.addError("B2", 987654321, "zweiter");
    // The byte \344 is an umlaut a in ISO-8859-15 and must come back as that one byte, not as
    // UTF-8.
    ResultEntry hinweis{"A1", "Kz09", "", "", "", "", "H", "12345678", "\344"};
    ergebnis.addHintEntry(hinweis);
    const host::HostSteuerung steuerung;
    const std::string dokument = schreibe(steuerung, ergebnis);
    const ProcessingResult gelesen = readResultDocument(dokument);
    ASSERT_EQ(gelesen.errorCount(), 2u);
    ASSERT_EQ(gelesen.hintCount(), 1u);
    EXPECT_EQ(gelesen.errorAt(0), voll);
    EXPECT_EQ(gelesen.errorAt(1), ergebnis.errorAt(1));
    EXPECT_EQ(gelesen.hintAt(0), hinweis);
    EXPECT_THROW(gelesen.errorAt(2), std::out_of_range);
    EXPECT_EQ(schreibe(steuerung, gelesen), dokument);
    // A document with another root is readable but matches neither query: no entries and no
    // exception.
    EXPECT_EQ(readResultDocument("<Anderes><Hinweis><Text>x</Text></Hinweis></Anderes>").hintCount(), 0u);
    // Another writer's CDATA section and comment: the text as it stands.
    const ProcessingResult cdata = readResultDocument(
        "<QubaBearbeiteVorgang><Hinweis><Text><![CDATA[a & b &#8211;]]><!-- x --></Text></Hinweis>"
        "</QubaBearbeiteVorgang>");
    ASSERT_EQ(cdata.hintCount(), 1u);
    // Inside CDATA the "&#8211;" is no character reference, so its seven characters survive, and
    // the comment adds nothing.
    EXPECT_EQ(cdata.hintAt(0).text, "a & b &#8211;");
}

TEST(ResultDocument, Erfolgstexte) {
    struct Fall {
        const char* name;
        const char* telenummer;
        const char* ordnungsbegriff;
        bool flagA, flagB, mitFehler;
        std::string erwartet;  // between the root's tags
    };
    const std::string nurTelenummer = "\r\n\t<Erfolg>\r\n\t\t<Telenummer>0815</Telenummer>\r\n\t</Erfolg>";
    // Either flag alone is enough to release both texts, and an empty text gets no element. The
    // last case has flags and texts set, yet one written error leaves no success element at all.
    const Fall faelle[] = {
        {"ohne Flags", "0815", "", false, false, false, ERFOLG},
        {"Flag A", "0815", "", true, false, false, nurTelenummer},
        {"nur Flag B", "0815", "", false, true, false, nurTelenummer},
        {"beide Flags, leere Texte", "", "", true, true, false, ERFOLG},
        {"beide Texte", "0815", "O<1>", true, false, false,
         "\r\n\t<Erfolg>\r\n\t\t<Telenummer>0815</Telenummer>\r\n\t\t<Ordnungsbegriff>O&lt;1&gt;"
         "</Ordnungsbegriff>\r\n\t</Erfolg>"},
        {"nur Ordnungsbegriff", "", "O", false, true, false,
         "\r\n\t<Erfolg>\r\n\t\t<Ordnungsbegriff>O</Ordnungsbegriff>\r\n\t</Erfolg>"},
        {"ein Fehler geschrieben", "0815", "O", true, true, true, fehlerElement("T", "1")},
    };
    test::HostAttrappe host;
    for (const Fall& f : faelle) {
        ProcessingResult ergebnis;
        ergebnis.setTelenummer(f.telenummer);
        ergebnis.setOrdnungsbegriff(f.ordnungsbegriff);
        if (f.mitFehler) ergebnis.addError("T", 1, "t");
        host::HostSteuerung steuerung;
        steuerung.erfolgTextA = f.flagA;
        steuerung.erfolgTextB = f.flagB;
        EXPECT_EQ(schreibe(steuerung, ergebnis), KOPF + f.erwartet + ENDE) << f.name;
    }
}

// The host's message texts: "Text <code>".
class Fehlertexte : public plugin2::iface::IFehlertexte {
public:
    std::string getFehlertext(int code) const override { return "Text " + std::to_string(code); }
};

TEST(ProcessingResult, FehlerMitHosttext) {
    Fehlertexte texte;
    const ProcessingContext mitTexten(nullptr, nullptr, &texte);
    const ProcessingContext ohneTexte(nullptr, nullptr, nullptr);
    ProcessingResult ergebnis;
    ergebnis.addError("T1", 610001038, &mitTexten);
    // The ticket stays empty in the entry; the "-" is put in only when the document is written, as
    // the last check shows.
    ergebnis.addError("", 42, &mitTexten);
    // A context without texts and a missing context act alike: the error is kept with an empty
    // text.
    ergebnis.addError("T3", 7, &ohneTexte);
    ergebnis.addError("T4", 8, static_cast<const ProcessingContext*>(nullptr));
    ASSERT_EQ(ergebnis.errorCount(), 4u);
    EXPECT_EQ(ergebnis.errorAt(0), ResultEntry("T1", "", "", "", "", "", "", "610001038", "Text 610001038"));
    EXPECT_EQ(ergebnis.errorAt(1), ResultEntry("", "", "", "", "", "", "", "42", "Text 42"));
    EXPECT_EQ(ergebnis.errorAt(2), ResultEntry("T3", "", "", "", "", "", "", "7", ""));
    EXPECT_EQ(ergebnis.errorAt(3), ResultEntry("T4", "", "", "", "", "", "", "8", ""));
    EXPECT_EQ(ergebnis.hintCount(), 0u);
    test::HostAttrappe host;
    host::HostSteuerung steuerung;
    EXPECT_NE(schreibe(steuerung, ergebnis).find("<Nutzdatenticket>-</Nutzdatenticket>\r\n\t\t<FachlicheFehlerId>42<"),
              std::string::npos);
}

TEST(ProcessingResult, BehaeltNurDieErstenEintraege) {
    // Room for two errors and no hint. A and B fill it, C and the bare count only raise the
    // counter: four counted, two kept. For the hints it is two counted, none kept.
    ProcessingResult ergebnis(ResultLimits{2, 0});
    ergebnis.addErrorEntry(ResultEntry("A", "", "", "", "", "", "", "1", ""));
    EXPECT_TRUE(ergebnis.keepsNextError());
    ergebnis.addError("B", 2, "b");
    EXPECT_FALSE(ergebnis.keepsNextError());
    ergebnis.addError("C", 3, "c");
    ergebnis.countError();
    EXPECT_FALSE(ergebnis.keepsNextHint());
    ergebnis.addHintEntry(ResultEntry());
    ergebnis.countHint();
    EXPECT_EQ(ergebnis.errorCount(), 4u);
    EXPECT_EQ(ergebnis.keptErrorCount(), 2u);
    EXPECT_EQ(ergebnis.hintCount(), 2u);
    EXPECT_EQ(ergebnis.keptHintCount(), 0u);
    EXPECT_EQ(ergebnis.errorAt(1), ResultEntry("B", "", "", "", "", "", "", "2", "b"));
    EXPECT_THROW(ergebnis.errorAt(2), std::out_of_range);
    EXPECT_THROW(ergebnis.hintAt(0), std::out_of_range);

    // While the list keeps entries, a counted one is kept empty in its place.
    ProcessingResult offen;
    offen.countHint();
    EXPECT_EQ(offen.hintAt(0), ResultEntry());
}

// A result set that keeps only what the limits let the document hold writes the same bytes as
// one that keeps everything; the earlier document's entries come first and count.
TEST(ResultDocument, BehaltenesErgebnisSchreibtDasselbe) {
    test::HostAttrappe host(true);
    host.settings.set("QimFehlerLimit", "3");
    host.settings.set("QimHinweisLimit", "1");
    // Two errors and one hint lie within the limits of 3 and 1, so the earlier document holds them
    // all.
    ProcessingResult vorher;
    for (int i = 0; i < 2; ++i) vorher.addError("V" + std::to_string(i), 1000 + i, "t");
    vorher.addHintEntry(ResultEntry("V", "", "", "", "", "", "", "77", "h"));
    host::HostSteuerung alles;
    const std::string frueher = schreibe(alles, vorher);

    struct Fall {
        const char* name;
        bool fehlerListe, hinweisListe;
        std::size_t fehler, hinweise;  // kept
    };
    const Fall faelle[] = {{"beide Listen", true, true, 3, 1},
                           {"nur Fehler", true, false, 3, 0},
                           {"nur Hinweise", false, true, 0, 1},
                           {"keine Liste", false, false, 0, 0}};
    for (const Fall& f : faelle) {
        host::HostSteuerung steuerung;
        steuerung.fehlerListe = f.fehlerListe;
        steuerung.hinweisListe = f.hinweisListe;
        const ResultLimits limits = readResultLimits(nullptr);
        EXPECT_EQ(limits.errors, 3u);
        EXPECT_EQ(limits.hints, 1u);
        ProcessingResult voll = readResultDocument(frueher);
        ProcessingResult behalten = readResultDocument(frueher, keptEntries(limits, steuerung));
        // Four more errors and one hint make 6 and 2 in all, whatever is kept. Where errors are
        // requested, the limit of 3 leaves V0, V1 and N0, hence N0 at index 2.
        for (ProcessingResult* r : {&voll, &behalten}) {
            for (int i = 0; i < 4; ++i) r->addError("N" + std::to_string(i), 2000 + i, "n");
            r->addHintEntry(ResultEntry("N", "", "", "", "", "", "", "88", "h"));
        }
        EXPECT_EQ(behalten.errorCount(), 6u) << f.name;
        EXPECT_EQ(behalten.hintCount(), 2u) << f.name;
        EXPECT_EQ(behalten.keptErrorCount(), f.fehler) << f.name;
        EXPECT_EQ(behalten.keptHintCount(), f.hinweise) << f.name;
        if (f.fehler > 0) {
            EXPECT_EQ(behalten.errorAt(2).nutzdatenticket, "N0") << f.name;
        }
        std::string aus;
        writeResultDocument(aus, steuerung, behalten, limits);
        // voll is cut only while writing, with the limits read from the settings; behalten was cut
        // while it was filled.
        EXPECT_EQ(aus, schreibe(steuerung, voll)) << f.name;
    }
}

TEST(ResultDocument, UnlesbarIstXmlError) {
    // An unclosed root, a document type declaration and an undefined entity.
    for (const std::string& dokument :
         {std::string("<QubaBearbeiteVorgang>"), std::string("<!DOCTYPE R><R/>"),
          std::string("<QubaBearbeiteVorgang><Hinweis><Text>&unbekannt;</Text></Hinweis></QubaBearbeiteVorgang>")}) {
        test::HostAttrappe host;
        try {
            readResultDocument(dokument);
            ADD_FAILURE() << dokument;
        } catch (const XmlError& e) {
            EXPECT_STREQ(e.what(), "Fehler beim Einlesen des XML-Dokuments");
        }
        ASSERT_FALSE(host.texte(4).empty()) << dokument;
        // Looks at the start alone, since the reader may append details to the logged text.
        EXPECT_EQ(host.texte(4)[0].rfind("Fehler beim Einlesen des Ergebnis-XML-Dokuments", 0), 0u);
    }
}

}  // namespace
}  // namespace quba::qim2
