#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "quba_host/DateiSchreiben.h"

namespace quba::host {
namespace {

namespace fs = std::filesystem;

std::string inhalt(const fs::path& datei) {
    std::ifstream in(datei, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DateiSchreiben : public ::testing::Test {
protected:
    void SetUp() override {
        char muster[] = "/tmp/quba_schreiben_testXXXXXX";
        ASSERT_NE(mkdtemp(muster), nullptr);
        ordner = muster;
    }
    void TearDown() override { fs::remove_all(ordner); }
    // The names in the folder, sorted: shows a temporary file left behind.
    std::string namen() const {
        std::set<std::string> alle;
        for (const auto& e : fs::directory_iterator(ordner)) alle.insert(e.path().filename().string());
        std::string text;
        for (const std::string& n : alle) text += n + " ";
        return text;
    }
    fs::path ordner;
};

// A file, a hard link and a symbolic link at the name are replaced as a whole; the permission
// bits of a file that stood there go to the new one.
TEST_F(DateiSchreiben, ErsetztDenEintragAmNamen) {
    std::ofstream(ordner / "ziel") << "bleibt";
    fs::create_hard_link(ordner / "ziel", ordner / "hart");
    fs::create_symlink(ordner / "ziel", ordner / "sym");
    fs::create_symlink("/dev/null", ordner / "geraet");
    std::ofstream(ordner / "alt") << "alt";
    fs::permissions(ordner / "alt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    for (const char* name : {"hart", "sym", "geraet", "alt", "neu"}) {
        EXPECT_EQ(schreibeDatei((ordner / name).string(), "neu", 0644), "") << name;
        EXPECT_EQ(inhalt(ordner / name), "neu") << name;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(ordner / name))) << name;
    }
    EXPECT_EQ(inhalt(ordner / "ziel"), "bleibt");
    EXPECT_EQ(fs::status(ordner / "alt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(namen(), "alt geraet hart neu sym ziel ");
}

// A write that fails (here past a file-size limit, which holds for root too) leaves the old file
// as it was and no temporary file.
TEST_F(DateiSchreiben, FehlschlagLaesstAltesUndKeinenRest) {
    std::ofstream(ordner / "x") << "alt";
    const std::string gross(8192, 'n');
    rlimit vorher{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit grenze = vorher;
    grenze.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &grenze), 0);
    const std::string fehler = schreibeDatei((ordner / "x").string(), gross, 0644);
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signal);
    EXPECT_EQ(fehler.rfind("Schreiben gescheitert: ", 0), 0u) << fehler;
    EXPECT_EQ(inhalt(ordner / "x"), "alt");
    // A folder at the name, or a missing folder: refused, nothing made.
    fs::create_directory(ordner / "verz");
    EXPECT_NE(schreibeDatei((ordner / "verz").string(), "neu", 0644), "");
    EXPECT_NE(schreibeDatei((ordner / "fehlt" / "x").string(), "neu", 0644), "");
    EXPECT_TRUE(fs::is_empty(ordner / "verz"));
    EXPECT_EQ(namen(), "verz x ");
}

// A device is written directly and stays what it is; a failing write says so.
TEST(DateiSchreibenDirekt, GeraeteWerdenNichtErsetzt) {
    EXPECT_EQ(schreibeDatei("/dev/null", "inhalt", 0644), "");
    EXPECT_EQ(schreibeDatei("/dev/full", "inhalt", 0644).rfind("Schreiben gescheitert: ", 0), 0u);
    struct stat info {};
    ASSERT_EQ(::lstat("/dev/full", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

}  // namespace
}  // namespace quba::host
