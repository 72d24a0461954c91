// The reader never reads a DTD or an external entity, and refuses documents it should not
// follow: these tests watch the file system to make sure no file is even opened.
#include "util/xml/XmlReader.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "xml/XmlReaderHandler.h"
#include "test_support/XmlReaderTestSupport.h"

namespace quba::util::xml {
namespace {

// A temporary folder whose file accesses are watched.
class WatchedFolder {
 public:
  WatchedFolder() {
    char pattern[] = "/tmp/xpathreaderXXXXXX";
    folder_ = mkdtemp(pattern);
    fd_ = inotify_init1(IN_NONBLOCK);
    watch_ = inotify_add_watch(fd_, folder_.c_str(), IN_OPEN | IN_ACCESS);
  }
  ~WatchedFolder() {
    close(fd_);
    for (const std::string& f : files_) unlink(f.c_str());
    rmdir(folder_.c_str());
  }
  bool ready() const { return fd_ >= 0 && watch_ >= 0; }
  std::string add(const std::string& name, const std::string& content) {
    const std::string path = folder_ + "/" + name;
    std::ofstream(path) << content;
    files_.push_back(path);
    drain();  // writing the file is not what is watched for
    return path;
  }
  // True when anything in the folder was opened or read since the last call.
  bool drain() {
    char buffer[4096];
    bool any = false;
    while (read(fd_, buffer, sizeof buffer) > 0) any = true;
    return any;
  }

 private:
  std::string folder_;
  std::vector<std::string> files_;
  int fd_ = -1;
  int watch_ = -1;
};

TEST(XmlReaderHardeningTest, DoctypeIsRefusedWithoutOpeningAnyFile) {
  WatchedFolder folder;
  ASSERT_TRUE(folder.ready());
  const std::string secret = folder.add("secret.txt", "geheim");
  const std::string dtd = folder.add("extern.dtd", "<!ENTITY e SYSTEM 'secret.txt'>");
  const std::string docs[] = {
      "<?xml version='1.0'?><!DOCTYPE a [<!ENTITY x SYSTEM 'file://" + secret +
          "'>]><a><b>&x;</b></a>",
      "<!DOCTYPE a SYSTEM 'file://" + dtd + "'><a><b>&e;</b></a>",
      "<!DOCTYPE a [<!ENTITY % p SYSTEM 'file://" + dtd + "'> %p;]><a><b>&e;</b></a>",
      "<!DOCTYPE a [<!ENTITY l 'lol'><!ENTITY l2 '&l;&l;&l;&l;&l;&l;'>]><a><b>&l2;</b></a>",
      "<!DOCTYPE a><a><b>x</b></a>",
  };
  for (const std::string& doc : docs) {
    const XmlResultSet set = test::readOne(doc, "/a/b", "ISO-8859-15");
    EXPECT_EQ(set.getErrorCode(), 3) << doc;
    EXPECT_NE(set.getErrorMessage().find("DOCTYPE"), std::string::npos) << set.getErrorMessage();
    EXPECT_FALSE(set.hasValue(0));
    EXPECT_FALSE(folder.drain()) << "a file was opened for " << doc;
  }
  // The same in UTF-16, where the byte scan of the prolog does not see the declaration and
  // the parser's DTD callback refuses it.
  std::string wide = "\xFF\xFE";
  for (char c : docs[0]) {
    wide += c;
    wide += '\0';
  }
  const XmlResultSet set = test::readOne(wide, "/a/b");
  EXPECT_EQ(set.getErrorCode(), 3);
  EXPECT_NE(set.getErrorMessage().find("DOCTYPE"), std::string::npos) << set.getErrorMessage();
  EXPECT_FALSE(folder.drain());
  // The watch works: reading the file shows up.
  std::ifstream(secret).get();
  EXPECT_TRUE(folder.drain());
}

TEST(XmlReaderHardeningTest, DeepNestingIsRefusedCleanly) {
  const std::size_t depth = 100000;
  std::string doc;
  for (std::size_t i = 0; i < depth; ++i) doc += "<a>";
  for (std::size_t i = 0; i < depth; ++i) doc += "</a>";
  const XmlResultSet set = test::readOne(doc, "//a");
  EXPECT_EQ(set.getErrorCode(), 3);
  EXPECT_NE(set.getErrorMessage().find("zu tief verschachtelt"), std::string::npos)
      << set.getErrorMessage();

  std::string deepest;
  for (std::size_t i = 0; i < XmlReaderHandler::kMaxDepth; ++i) deepest += "<a>";
  deepest += "x";
  for (std::size_t i = 0; i < XmlReaderHandler::kMaxDepth; ++i) deepest += "</a>";
  const XmlResultSet ok = test::readOne(deepest, "//a");
  EXPECT_FALSE(ok.hasError()) << ok.getErrorMessage();
  EXPECT_EQ(ok.getValueCount(0), XmlReaderHandler::kMaxDepth);
}

}  // namespace
}  // namespace quba::util::xml
