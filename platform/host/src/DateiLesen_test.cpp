#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "quba_host/DateiLesen.h"

namespace quba::host {
namespace {

// The message liesGanz throws, or "" when it reads; the text read goes to `text`.
std::string fehlerBeim(int fd, std::size_t grenze, std::string& text, const VorDemLesen& pruefe = {}) {
    try {
        text = liesGanz(fd, "eingabe", grenze, pruefe);
        return "";
    } catch (const std::runtime_error& e) {
        return e.what();
    }
}

// A pipe and a regular file holding the same bytes are read alike up to the limit; one byte more
// is refused with the limit named.
TEST(DateiLesen, BisZurGrenze) {
    const std::string zehn = "0123456789";
    const std::string zuGross = "Eingabe zu gross: eingabe (Grenze: 9 Bytes)";
    struct Fall {
        std::size_t grenze;
        const char* fehler;
    };
    for (const Fall& f : {Fall{10, ""}, Fall{11, ""}, Fall{9, zuGross.c_str()}, Fall{0, "(Grenze: 0 Bytes)"}}) {
        std::FILE* datei = std::tmpfile();
        ASSERT_NE(datei, nullptr);
        ASSERT_EQ(::write(fileno(datei), zehn.data(), zehn.size()), 10);
        ASSERT_EQ(::lseek(fileno(datei), 0, SEEK_SET), 0);
        int rohr[2];
        ASSERT_EQ(::pipe(rohr), 0);
        // Within the pipe's buffer; the pipe ends after it.
        ASSERT_EQ(::write(rohr[1], zehn.data(), zehn.size()), 10);
        ::close(rohr[1]);
        for (const int fd : {fileno(datei), rohr[0]}) {
            std::string text = zehn;
            const std::string fehler = fehlerBeim(fd, f.grenze, text);
            EXPECT_NE(fehler.find(f.fehler), std::string::npos) << f.grenze << ": " << fehler;
            EXPECT_EQ(fehler.empty(), *f.fehler == '\0') << f.grenze;
            EXPECT_EQ(text, zehn);
        }
        ::close(rohr[0]);
        std::fclose(datei);
    }
}

// A regular file larger than the limit is refused before anything is read; the check sees the
// status first and may refuse the input itself.
TEST(DateiLesen, GroesseUndPruefungVorDemLesen) {
    std::FILE* datei = std::tmpfile();
    ASSERT_NE(datei, nullptr);
    ASSERT_EQ(::ftruncate(fileno(datei), 1 << 20), 0);
    std::string text = "bleibt";
    EXPECT_EQ(fehlerBeim(fileno(datei), 1000, text), "Eingabe zu gross: eingabe (Grenze: 1000 Bytes)");
    EXPECT_EQ(::lseek(fileno(datei), 0, SEEK_CUR), 0);
    const VorDemLesen abgelehnt = [](const struct stat& info) {
        if (S_ISREG(info.st_mode)) throw std::runtime_error("abgelehnt");
    };
    EXPECT_EQ(fehlerBeim(fileno(datei), 1 << 20, text, abgelehnt), "abgelehnt");
    EXPECT_EQ(::lseek(fileno(datei), 0, SEEK_CUR), 0);
    EXPECT_EQ(text, "bleibt");
    std::fclose(datei);
}

// Unreadable is never empty: a closed descriptor, a folder, a missing file.
TEST(DateiLesen, NichtLesbar) {
    std::string text;
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    ::close(rohr[0]);
    ::close(rohr[1]);
    EXPECT_EQ(fehlerBeim(rohr[0], 100, text), "Datei nicht lesbar: eingabe");
    const int ordner = ::open("/", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(ordner, 0);
    EXPECT_EQ(fehlerBeim(ordner, 100, text), "Datei nicht lesbar: eingabe");
    ::close(ordner);
    EXPECT_THROW(liesDatei("/"), std::runtime_error);
    try {
        liesDatei("/gibt/es/nicht");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Datei nicht lesbar: /gibt/es/nicht");
    }
}

}  // namespace
}  // namespace quba::host
