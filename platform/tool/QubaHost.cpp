// quba-host: a small host for the plug-in library. "info" lists versions, service types and
// registrations; "read" hands a transfer document to the data-processing service and lists
// the payload blocks read; "process" reads it and then runs the plug-in's processing, writing
// the result document (unless the code stops the request) and printing the recipient set;
// "print" reads it, processes it with printing requested and has the plug-in print one PDF per
// block into an output folder, listing the files written. Exit codes: 0 success (for process
// also 610001003, hints only), 1 errors found (process: 610001002), 2 usage, 3 another non-zero
// code of the plug-in, 4 any other failure, output that cannot be written included. print exits
// as process does, unless printing itself fails (3). Every input is read up to 1 GiB; a result
// file is replaced only by a complete new one.
#include <CLI/CLI.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "PluginHost.h"
#include "quba_host/DateiLesen.h"
#include "quba_host/DateiSchreiben.h"
#include "quba_host/HostDateien.h"
#include "quba_host/HostDefdaten.h"
#include "quba_host/HostSettings.h"
#include "quba_host/HostSteuerung.h"
#include "quba_host/HostUmgebung.h"
#include "quba_host/Iso885915Text.h"
#include "quba_host/StreamLogger.h"
#include "quba_print/PdfDrucker.h"
#include "util/TicketName.h"

namespace {

namespace iface = quba::plugin2::iface;
using quba::host::PluginHost;

constexpr int EXIT_ERRORS = 1;
constexpr int EXIT_USAGE = 2;
constexpr int EXIT_PLUGIN_CODE = 3;
constexpr int EXIT_FAILURE_ = 4;

// A call the program refuses before it reads anything: exit code 2.
class Aufruffehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// ISO-8859-15 text as UTF-8 for the terminal.
std::string alsUtf8(const std::string& text) { return quba::host::iso885915NachUtf8(text); }

class Kontext : public iface::IPluginContext {};

// Message texts by return code: a fixed text naming the code.
class Fehlertexte : public iface::IFehlertexte {
public:
    std::string getFehlertext(int code) const override { return "Rueckgabewert " + std::to_string(code); }
};

// What the process command takes from its options.
struct Verarbeitung {
    std::string datei = "-";
    std::string vorher;
    std::string ausgabe;
    quba::host::HostSteuerung steuerung;
};

class Fortschritt : public iface::IProgressReporter {
public:
    void report(int art, int aktuell, int gesamt) override {
        std::cerr << "Fortschritt " << art << ": " << aktuell << "/" << gesamt << '\n';
    }
};

class Anfrage : public iface::IProcessingRequest {
public:
    explicit Anfrage(std::string dokument) : dokument_(std::move(dokument)) {}
    const std::string& getTransferDocument() const override { return dokument_; }
    iface::IControlData* getControlData() override { return &steuerung; }
    iface::INutzdaten* getNutzdaten() override { return nutzdaten_.get(); }
    void setNutzdaten(iface::INutzdaten* nutzdaten) override { nutzdaten_.reset(nutzdaten); }
    void setDatenTeil(const char* start, std::size_t laenge) override {
        // The plug-in hands over a range inside the document; anything else is refused.
        const char* anfang = dokument_.data();
        if (start < anfang || laenge > dokument_.size() ||
            start - anfang > static_cast<std::ptrdiff_t>(dokument_.size() - laenge)) {
            throw std::runtime_error("DatenTeil liegt nicht im Dokument");
        }
        datenTeilLaenge = laenge;
    }
    // Frees the payload list while the plug-in is still loaded.
    void gibFrei() { nutzdaten_.reset(); }
    // Frees the transfer document once its blocks are read and processed; printing reads only them.
    void gibDokumentFrei() { std::string().swap(dokument_); }

    std::size_t datenTeilLaenge = 0;
    quba::host::HostSteuerung steuerung;

private:
    std::string dokument_;
    std::unique_ptr<iface::INutzdaten> nutzdaten_;
};

// Set when the program started with standard input closed: "-" cannot be read then, whatever
// file a later open may have placed at descriptor 0.
bool eingabeGeschlossen = false;

// The whole input, "-" for standard input; `pruefe` sees its status before it is read.
std::string liesEingabe(const std::string& datei, const quba::host::VorDemLesen& pruefe = {}) {
    if (datei != "-") return quba::host::liesDatei(datei, quba::host::kEingabeGrenze, pruefe);
    if (eingabeGeschlossen) throw std::runtime_error("Datei nicht lesbar: -");
    return quba::host::liesGanz(STDIN_FILENO, datei, quba::host::kEingabeGrenze, pruefe);
}

// Refuses a transfer document that is the file the result document would replace: the same
// file, also by another path or a link.
quba::host::VorDemLesen nichtDieAusgabe(const std::string& ausgabe) {
    if (ausgabe.empty()) return {};
    return [ausgabe](const struct stat& eingabe) {
        struct stat ziel {};
        if (S_ISREG(eingabe.st_mode) && ::stat(ausgabe.c_str(), &ziel) == 0 && ziel.st_dev == eingabe.st_dev &&
            ziel.st_ino == eingabe.st_ino) {
            throw Aufruffehler("Das Ergebnis wuerde das Transferdokument ersetzen: " + ausgabe);
        }
    };
}

int info(PluginHost& host, const quba::host::HostDefdaten& defdaten) {
    char puffer[64] = "";
    const auto produkt = reinterpret_cast<iface::VersionFunc>(host.symbol(iface::kProductVersionName));
    const auto datei = reinterpret_cast<iface::VersionFunc>(host.symbol(iface::kFileVersionName));
    std::cout << "Produktversion: " << produkt(puffer) << '\n';
    std::cout << "Dateiversion: " << datei(puffer) << '\n';
    const std::vector<std::string>& versionen = host.versionen();
    std::cout << "Bibliotheksversion: " << (versionen.size() == 3 ? versionen[2] : "") << '\n';
    std::vector<int> typen;
    reinterpret_cast<iface::TypesFunc>(host.symbol(iface::kTypesName))(typen);
    std::cout << "Typen:";
    for (const int typ : typen) std::cout << ' ' << typ;
    std::cout << '\n';
    for (const quba::host::Dienstregistrierung& r : host.registrierungen()) {
        host.symbol(r.getter);
        std::cout << "Registrierung " << r.typ << ": " << r.getter << " (" << r.plugin << ")\n";
        for (const auto& [schluessel, wert] : r.eigenschaften) {
            std::cout << "  \"" << alsUtf8(schluessel) << "\" = \"" << alsUtf8(wert) << "\"\n";
        }
    }
    std::cout << "Defaults-Daten: " << defdaten.anzahlLaender() << " Laender, " << defdaten.anzahlFinanzaemter()
              << " Finanzaemter\n";
    return 0;
}

std::unique_ptr<iface::ITarvelDataProcessingService> datenverarbeitung(PluginHost& host) {
    const auto getter = reinterpret_cast<iface::DataProcessingGetter>(
        host.symbol(host.registrierung(iface::kServiceDataProcessing).getter));
    std::unique_ptr<iface::ITarvelDataProcessingService> dienst(getter(new Kontext));
    if (!dienst) throw std::runtime_error("Kein Datenverarbeitungsdienst erhalten");
    return dienst;
}

// Codes after which a request goes on: the result document is written and printing follows.
bool weiter(int code) { return code == 0 || code == 610001002 || code == 610001003; }

// Writes the processing result to standard error; answers the exit code it gives.
int meldeVerarbeitung(int code, const quba::host::HostSteuerung& steuerung) {
    std::cerr << "Verarbeiten: Rueckgabewert " << code << '\n'
              << "Empfaenger: Typ \"" << alsUtf8(steuerung.empfaengerTyp) << "\", \"" << alsUtf8(steuerung.empfaenger)
              << "\"\n";
    if (code == 0 || code == 610001003) return 0;
    return code == 610001002 ? EXIT_ERRORS : EXIT_PLUGIN_CODE;
}

int verarbeite(PluginHost& host, const Verarbeitung& v, quba::host::HostDefdaten& defdaten) {
    Anfrage anfrage(liesEingabe(v.datei, nichtDieAusgabe(v.ausgabe)));
    anfrage.steuerung = v.steuerung;
    const std::unique_ptr<iface::ITarvelDataProcessingService> dienst = datenverarbeitung(host);
    const int gelesen = dienst->read(&anfrage, nullptr);
    if (gelesen != 0) {
        std::cout << "Lesen: Rueckgabewert " << gelesen << '\n';
        return EXIT_PLUGIN_CODE;
    }
    std::string dokument = v.vorher.empty() ? std::string() : liesEingabe(v.vorher);
    Fehlertexte fehlertexte;
    const int code = dienst->process(&anfrage, &defdaten, &fehlertexte, dokument);
    anfrage.gibFrei();
    // A stopping code leaves the result document unwritten: no output, an existing file untouched.
    if (weiter(code)) {
        if (v.ausgabe.empty()) {
            std::cout << dokument << '\n';
        } else if (const std::string fehler = quba::host::schreibeDatei(v.ausgabe, dokument, 0666); !fehler.empty()) {
            throw std::runtime_error("Ergebnis nicht schreibbar: " + v.ausgabe + " (" + fehler + ")");
        }
    }
    return meldeVerarbeitung(code, anfrage.steuerung);
}

int lies(PluginHost& host, const std::string& datei) {
    Anfrage anfrage(liesEingabe(datei));
    const std::unique_ptr<iface::ITarvelDataProcessingService> dienst = datenverarbeitung(host);
    const int code = dienst->read(&anfrage, nullptr);
    if (code != 0) {
        std::cout << "Lesen: Rueckgabewert " << code << '\n';
        return EXIT_PLUGIN_CODE;
    }
    const iface::INutzdaten* liste = anfrage.getNutzdaten();
    if (liste == nullptr) throw std::runtime_error("Keine Nutzdaten erhalten");
    std::cout << "DatenTeil: " << anfrage.datenTeilLaenge << " Bytes, " << liste->getAnzahlBloecke()
              << " Nutzdatenbloecke\n";
    for (std::size_t i = 0; i < liste->getAnzahlBloecke(); ++i) {
        const iface::INutzdatenblock& block = liste->getBlock(i);
        std::cout << "Block " << i + 1 << ": Ticket \"" << alsUtf8(block.getNutzdatenTicket()) << "\"\n"
                  << "  Header-Version \"" << alsUtf8(block.getHeaderVersion()) << "\", Empfaenger \""
                  << alsUtf8(block.getEmpfaenger()) << "\" (id \"" << alsUtf8(block.getEmpfaengerId()) << "\")\n"
                  << "  Hersteller \"" << alsUtf8(block.getProduktName()) << "\" \""
                  << alsUtf8(block.getProduktVersion()) << "\", DatenLieferant \"" << alsUtf8(block.getDatenLieferant())
                  << "\"\n"
                  << "  Werte: " << block.getAnzahlWerte() << '\n';
    }
    anfrage.gibFrei();
    return 0;
}

// The output folder when the command made it: removed again unless something was put into it.
class NeuerOrdner {
public:
    explicit NeuerOrdner(std::string pfad) : pfad_(std::move(pfad)) {}
    ~NeuerOrdner() {
        if (angelegt_) ::rmdir(pfad_.c_str());
    }
    NeuerOrdner(const NeuerOrdner&) = delete;
    NeuerOrdner& operator=(const NeuerOrdner&) = delete;
    // Creates the folder when it is missing.
    void lege() {
        if (::mkdir(pfad_.c_str(), 0755) == 0) {
            angelegt_ = true;
        } else if (errno != EEXIST) {
            throw std::runtime_error("Ordner nicht anlegbar: " + pfad_);
        }
    }

private:
    std::string pfad_;
    bool angelegt_ = false;
};

int drucke(PluginHost& host, const std::string& datei, std::string ordner, bool vorschau,
           const std::string& hersteller, quba::host::HostDefdaten& defdaten) {
    while (ordner.size() > 1 && ordner.back() == '/') ordner.pop_back();
    // The plug-in's file names are ISO-8859-15 text; the folder comes in the file system's UTF-8.
    const std::optional<std::string> ordnerIso = quba::host::utf8NachIso885915(ordner);
    if (!ordnerIso) {
        throw std::runtime_error("Der Ausgabeordner ist kein in ISO-8859-15 darstellbarer UTF-8-Text: " + ordner);
    }
    Anfrage anfrage(liesEingabe(datei));
    anfrage.steuerung.pdfDateiname = *ordnerIso + "/pemox_%t.pdf";
    anfrage.steuerung.druck = true;
    anfrage.steuerung.vorschau = vorschau;
    anfrage.steuerung.hersteller = hersteller;
    const std::unique_ptr<iface::ITarvelDataProcessingService> dienst = datenverarbeitung(host);
    int code = dienst->read(&anfrage, nullptr);
    std::string ergebnis;
    Fehlertexte fehlertexte;
    NeuerOrdner ausgabeOrdner(ordner);
    int verarbeitet = 0;
    if (code == 0) {
        // With one block the plug-in keeps the pattern as it is: the ticket goes in here, so
        // that the access check tests the name printed.
        const iface::INutzdaten* liste = anfrage.getNutzdaten();
        if (liste != nullptr && liste->getAnzahlBloecke() == 1) {
            const std::string ticket = liste->getBlock(0).getNutzdatenTicket();
            const std::string fehler = quba::util::ticketFehler(ticket);
            if (!fehler.empty()) {
                throw std::runtime_error("Das Ticket \"" + alsUtf8(quba::util::ticketLesbar(ticket)) +
                                         "\" kann nicht Teil des PDF-Dateinamens sein: " + fehler);
            }
            anfrage.steuerung.pdfDateiname = *ordnerIso + "/pemox_" + ticket + ".pdf";
        }
        ausgabeOrdner.lege();
        code = dienst->process(&anfrage, &defdaten, &fehlertexte, ergebnis);
        verarbeitet = meldeVerarbeitung(code, anfrage.steuerung);
    }
    anfrage.gibDokumentFrei();
    quba::host::PdfDrucker drucker(ordner);
    if (weiter(code)) code = dienst->print(&anfrage, &defdaten, &drucker);
    for (const std::string& pdf : drucker.dateien()) std::cout << "PDF: " << pdf << '\n';
    anfrage.gibFrei();
    if (code != 0) {
        std::cout << "Drucken: Rueckgabewert " << code << '\n';
        return EXIT_PLUGIN_CODE;
    }
    return verarbeitet;
}

// Writes the exception being handled to standard error; answers the exit code of a failure.
int meldeFehler() {
    try {
        throw;
    } catch (const Aufruffehler& e) {
        std::cerr << "Fehler: " << e.what() << '\n';
        return EXIT_USAGE;
    } catch (const std::exception& e) {
        std::cerr << "Fehler: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "Fehler: unbekannte Ausnahme\n";
    }
    return EXIT_FAILURE_;
}

}  // namespace

int main(int argc, char** argv) {
    eingabeGeschlossen = ::fcntl(STDIN_FILENO, F_GETFD) == -1 && errno == EBADF;
    // A write beyond the file-size limit then fails with EFBIG and is reported, where the signal
    // would end the program in the middle of a file.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App app{"Host for the Pemox 2016 plug-in library"};
    std::string plugin = QUBA_PLUGIN_PFAD;
    int logStufe = 3;
    std::vector<std::string> einstellungen;
    std::string defaults;
    app.add_option("--plugin", plugin, "plug-in library to load")->capture_default_str();
    app.add_option("--log-level", logStufe, "lowest level of plug-in messages written to stderr (0 to 5)")
        ->check(CLI::Range(0, 5))
        ->capture_default_str();
    app.add_option("--setting", einstellungen, "host setting KEY=VALUE, repeatable");
    app.add_option("--defaults", defaults, "defaults data for tax numbers and offices (text file, see HostDefdaten.h)");
    CLI::App* infoBefehl = app.add_subcommand("info", "print versions, service types and registrations");
    CLI::App* leseBefehl = app.add_subcommand("read", "read a transfer document and list its payload blocks");
    std::string datei = "-";
    leseBefehl->add_option("file", datei, "transfer document, - for standard input")->capture_default_str();
    CLI::App* druckBefehl =
        app.add_subcommand("print", "read, process and print a transfer document, one PDF per block");
    std::string druckDatei = "-";
    std::string ordner = "pdf";
    bool vorschau = false;
    druckBefehl->add_option("file", druckDatei, "transfer document, - for standard input")->capture_default_str();
    druckBefehl->add_option("--output-dir", ordner, "folder the PDFs are written to")->capture_default_str();
    druckBefehl->add_flag("--preview", vorschau, "print as a preview (draft marking)");
    std::string druckHersteller;
    druckBefehl->add_option("--hersteller", druckHersteller, "software maker's identification number");
    Verarbeitung v;
    std::string fehlerLimit, hinweisLimit;
    bool ohneFehler = false, ohneHinweise = false;
    CLI::App* verarbeiteBefehl =
        app.add_subcommand("process", "read a transfer document, process it and write the result document");
    verarbeiteBefehl->add_option("file", v.datei, "transfer document, - for standard input")->capture_default_str();
    verarbeiteBefehl->add_option("--previous", v.vorher, "earlier result document (default: none)");
    verarbeiteBefehl->add_option("-o,--output", v.ausgabe, "file for the result document (default: standard output)");
    verarbeiteBefehl->add_option("--datenart", v.steuerung.datenart, "data kind of the request")->capture_default_str();
    verarbeiteBefehl->add_option("--hersteller", v.steuerung.hersteller, "software maker's identification number");
    verarbeiteBefehl->add_flag("--no-error-list", ohneFehler, "do not ask for the error list");
    verarbeiteBefehl->add_flag("--no-hint-list", ohneHinweise, "do not ask for the hint list");
    verarbeiteBefehl->add_flag("--partial", v.steuerung.teilpruefung, "ask for the partial check");
    verarbeiteBefehl->add_flag("--suppress-test-id", v.steuerung.testIdNummerUnterdrueckt,
                               "drop the error \"testIDNummer\"");
    verarbeiteBefehl->add_option("--print", v.steuerung.pdfDateiname,
                                 "ask for printing with this PDF file-name pattern (%t: the ticket)");
    verarbeiteBefehl->add_option("--error-limit", fehlerLimit, "most errors written (setting QimFehlerLimit)");
    verarbeiteBefehl->add_option("--hint-limit", hinweisLimit, "most hints written (setting QimHinweisLimit)");
    app.require_subcommand(1);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int rc = app.exit(e);
        return rc == 0 ? 0 : EXIT_USAGE;
    }

    int rc = EXIT_FAILURE_;
    bool plattform = false;
    try {
        quba::host::StreamLogger logger(&std::cerr, logStufe);
        quba::host::HostSettings settings;
        for (const std::string& e : einstellungen) {
            const std::size_t gleich = e.find('=');
            if (gleich == std::string::npos) {
                std::cerr << "--setting erwartet KEY=VALUE: " << e << '\n';
                return EXIT_USAGE;
            }
            settings.set(e.substr(0, gleich), e.substr(gleich + 1));
        }
        if (!fehlerLimit.empty()) settings.set("QimFehlerLimit", fehlerLimit);
        if (!hinweisLimit.empty()) settings.set("QimHinweisLimit", hinweisLimit);
        v.steuerung.fehlerListe = !ohneFehler;
        v.steuerung.hinweisListe = !ohneHinweise;
        v.steuerung.druck = !v.steuerung.pdfDateiname.empty();
        quba::host::HostDefdaten defdaten =
            defaults.empty() ? quba::host::HostDefdaten() : quba::host::HostDefdaten::ausDatei(defaults);
        quba::host::HostDienste dienste;
        dienste.logger = [&] { return &logger; };
        dienste.settings = [&](iface::IPluginContext*) { return &settings; };
        dienste.filePath = [](iface::IPluginContext*) { return new quba::host::HostFilePath; };
        dienste.fileSystem = [](iface::IPluginContext*) { return new quba::host::HostFileSystemObject; };
        dienste.progress = [&](iface::IPluginContext*) -> iface::IProgressReporter* {
            return logStufe <= 2 ? new Fortschritt : nullptr;
        };
        const quba::host::HostDiensteScope scope(dienste);
        xercesc::XMLPlatformUtils::Initialize();
        plattform = true;
        PluginHost host(plugin);
        // Handled while the library is loaded: an exception thrown by its code has its type and
        // its text in it, and PluginHost's destructor unloads it.
        try {
            host.initialisiere();
            if (infoBefehl->parsed()) {
                rc = info(host, defdaten);
            } else if (verarbeiteBefehl->parsed()) {
                rc = verarbeite(host, v, defdaten);
            } else if (druckBefehl->parsed()) {
                rc = drucke(host, druckDatei, ordner, vorschau, druckHersteller, defdaten);
            } else {
                rc = lies(host, datei);
            }
            // A write error on standard output shows only once it is flushed.
            std::cout.flush();
            if (!std::cout) throw std::runtime_error("Ausgabe nicht schreibbar: Standardausgabe");
        } catch (...) {
            rc = meldeFehler();
        }
    } catch (...) {
        rc = meldeFehler();
    }
    if (plattform) xercesc::XMLPlatformUtils::Terminate();
    quba::host::druckAufraeumen();
    return rc;
}
