// Test support (used by *_test.cpp files only): the words of a PDF with their boxes, as
// `pdftotext -bbox` (poppler-utils) reads them back, and the checks a readable page needs:
// every box inside the page's printable area, no two boxes of a page overlapping.
#pragma once

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace testhilfe {

struct PdfWort {
    int seite;  // from 1
    double x0, y0, x1, y1;
    std::string text;  // UTF-8
};

namespace pdf_detail {

inline double attribut(const std::string& zeile, const std::string& name) {
    const std::size_t p = zeile.find(name + "=\"");
    return p == std::string::npos ? 0 : std::atof(zeile.c_str() + p + name.size() + 2);
}

inline std::string entitaetenAufloesen(std::string text) {
    const std::pair<const char*, const char*> ersetzungen[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [von, nach] : ersetzungen) {
        for (std::size_t p = 0; (p = text.find(von, p)) != std::string::npos; p += std::string(nach).size()) {
            text.replace(p, std::string(von).size(), nach);
        }
    }
    return text;
}

}  // namespace pdf_detail

// What a shell command writes to its standard output; empty when it cannot be started.
inline std::string befehlsAusgabe(const std::string& befehl) {
    std::unique_ptr<FILE, int (*)(FILE*)> aus(popen(befehl.c_str(), "r"), pclose);
    std::string text;
    if (!aus) return text;
    std::array<char, 4096> puffer{};
    for (std::size_t n; (n = std::fread(puffer.data(), 1, puffer.size(), aus.get())) > 0;) text.append(puffer.data(), n);
    return text;
}

// The words of every page of the PDF at `pfad`; empty when pdftotext fails.
inline std::vector<PdfWort> pdfWoerter(const std::string& pfad) {
    std::vector<PdfWort> woerter;
    std::istringstream zeilen(befehlsAusgabe("pdftotext -bbox '" + pfad + "' - 2>/dev/null"));
    int seite = 0;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        if (zeile.find("<page ") != std::string::npos) ++seite;
        const std::size_t anfang = zeile.find("<word ");
        if (anfang == std::string::npos) continue;
        const std::size_t inhalt = zeile.find('>', anfang) + 1;
        const std::size_t ende = zeile.find("</word>", inhalt);
        woerter.push_back({seite, pdf_detail::attribut(zeile, "xMin"), pdf_detail::attribut(zeile, "yMin"),
                           pdf_detail::attribut(zeile, "xMax"), pdf_detail::attribut(zeile, "yMax"),
                           pdf_detail::entitaetenAufloesen(zeile.substr(inhalt, ende - inhalt))});
    }
    return woerter;
}

// Words outside [links, rechts] x [oben, unten], and pairs of words of one page whose boxes
// overlap by more than `toleranz` points in both directions; one line per finding.
inline std::vector<std::string> layoutFehler(const std::vector<PdfWort>& woerter, double links, double oben,
                                             double rechts, double unten, double toleranz = 0.05) {
    std::vector<std::string> fehler;
    auto beschreibe = [](const PdfWort& w) {
        std::ostringstream s;
        s << "'" << w.text << "' S." << w.seite << " [" << w.x0 << "," << w.y0 << " - " << w.x1 << "," << w.y1 << "]";
        return s.str();
    };
    for (std::size_t i = 0; i < woerter.size(); ++i) {
        const PdfWort& a = woerter[i];
        if (a.x0 < links - toleranz || a.y0 < oben - toleranz || a.x1 > rechts + toleranz || a.y1 > unten + toleranz)
            fehler.push_back("ausserhalb: " + beschreibe(a));
        for (std::size_t j = i + 1; j < woerter.size(); ++j) {
            const PdfWort& b = woerter[j];
            if (a.seite != b.seite) continue;
            const double dx = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
            const double dy = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
            if (dx > toleranz && dy > toleranz) fehler.push_back("ueberlappt: " + beschreibe(a) + " " + beschreibe(b));
        }
    }
    return fehler;
}

// The text of the PDF in the order it was drawn (`pdftotext -raw`), without any white space, so
// that a value wrapped onto several lines reads as one.
inline std::string pdfTextOhneLeerraum(const std::string& pfad) {
    std::string text = befehlsAusgabe("pdftotext -raw '" + pfad + "' - 2>/dev/null");
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f'; });
    return text;
}

// All words of the PDF joined by single blanks, page after page.
inline std::string pdfText(const std::vector<PdfWort>& woerter) {
    std::string text;
    for (const PdfWort& w : woerter) text += (text.empty() ? "" : " ") + w.text;
    return text;
}

}  // namespace testhilfe
