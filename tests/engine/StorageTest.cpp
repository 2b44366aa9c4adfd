/*
 * Checks the cipher and the stores built on it. PersistentStore encrypts a save under a key and
 * leaves the bytes to a storage, in memory or in a folder. Loading gives back exactly what was
 * saved or nothing at all, and a failed save returns false. The tests bring about real faults,
 * such as a file size limit or a folder that cannot be made, to show that an earlier save
 * survives.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/storage/FolderStorage.h"
#include "engine/storage/MemoryStorage.h"
#include "engine/storage/PersistentStore.h"
#include "engine/storage/Xxtea.h"
#include "support/ScratchFolder.h"

namespace hexwick {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(Xxtea, MatchesThePublishedVectors) {
    struct Vector {
        XxteaKey key;
        std::array<std::uint32_t, 2> plain, cipher;
    };
    const Vector vectors[] = {
        {{0, 0, 0, 0}, {0, 0}, {0x053704ab, 0x575d8c80}},
        {{0x08040201, 0x80402010, 0xf8fcfeff, 0x80c0e0f0}, {0, 0}, {0xe28be7d1, 0x8a7246c7}},
        {{0xb979379e, 0xe973979b, 0x9e3779b9, 0x5651696b},
         {0xffffffff, 0xffffffff},
         {0xa80eed67, 0xc53f97e8}},
        {{0x08040201, 0x80402010, 0xf8fcfeff, 0x80c0e0f0},
         {0xf8fcfeff, 0x80c0e0f0},
         {0xc007378c, 0xc4cc7f1c}},
    };
    for (const Vector& vector : vectors) {
        // Both calls change the block in place, so the second starts from the cipher and must
        // bring back the plain words.
        auto block = vector.plain;
        xxteaEncryptBlock(block, vector.key);
        EXPECT_EQ(block, vector.cipher);
        xxteaDecryptBlock(block, vector.key);
        EXPECT_EQ(block, vector.plain);
    }
}

TEST(Xxtea, ATextOfAnyLengthComesBackOnlyWholeAndUnderItsOwnKey) {
    const std::string bytes = "a\0\xff 泡泡 and then some"s;
    // Going through each length covers the empty text and every remainder that is left when bytes
    // are packed into 32-bit words.
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
        const std::string text = bytes.substr(0, length);
        const std::string cipher = xxteaEncrypt(text, "fifteen letters");
        EXPECT_EQ(xxteaDecrypt(cipher, "fifteen letters"), text);
        EXPECT_FALSE(xxteaDecrypt(cipher, "fifteen letterz"));
        EXPECT_FALSE(xxteaDecrypt(cipher.substr(1), "fifteen letters"));
        // Cutting four bytes leaves whole words, so the length alone need not betray it as it can
        // for one byte.
        EXPECT_FALSE(xxteaDecrypt(cipher.substr(4), "fifteen letters"));
    }
}

TEST(PersistentStore, KeepsAnyBytesFromOneRunToTheNext) {
    const ScratchFolder folder;
    // None of these folders exists yet: asking and loading must cope with that, and the first save
    // makes them.
    FolderStorage storage(folder.pathOf("not/yet/there"));
    PersistentStore store(storage, "save", "key");
    EXPECT_FALSE(store.exists());
    EXPECT_FALSE(store.load());
    ASSERT_TRUE(store.save("a longer, earlier save"));
    // Shorter than the save before it, so any leftover tail of that one would show.
    ASSERT_TRUE(store.save("\n\0\xff"s));
    // A new store on the same folder stands in for the next run.
    EXPECT_EQ(PersistentStore(storage, "save", "key").load(), "\n\0\xff"s);
    EXPECT_FALSE(PersistentStore(storage, "save", "another key").load());
}

TEST(PersistentStore, NoticesEveryCutAndEveryChangedByte) {
    MemoryStorage storage;
    PersistentStore store(storage, "save", "key");
    ASSERT_TRUE(store.save("progress"));
    const std::string whole = storage.read("save");
    for (std::size_t i = 0; i < whole.size(); ++i) {
        storage.write("save", whole.substr(0, i));
        EXPECT_FALSE(store.load()) << "cut at " << i;
        std::string changed = whole;
        // Flips a single bit, the smallest change there can be.
        changed[i] ^= 1;
        storage.write("save", changed);
        EXPECT_FALSE(store.load()) << "changed at " << i;
    }
}

/// While it lives, the disk takes only the first bytes of any file.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit is lowered. An unprivileged process could not raise the hard one
        // again.
        const rlimit tiny{.rlim_cur = 100, .rlim_max = before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        // The limit goes first, so no write can meet it once the signal has its old handler back.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // Set before the constructor's body lowers the limit. With the signal ignored, a write past
    // the limit returns an error instead of ending the process.
    sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
};

TEST(PersistentStore, AWriteThatFailsHalfWayIsReportedAndLeavesTheOldFileWhole) {
    const ScratchFolder folder;
    FolderStorage storage(folder.getPath());
    PersistentStore store(storage, "save", "key");
    ASSERT_TRUE(store.save("old"));
    // The temporary lives until the end of this statement, so the limit covers the save and is
    // lifted before the checks below.
    const bool saved = (FullDisk(), store.save(std::string(1000, 'n')));
    EXPECT_FALSE(saved);
    EXPECT_EQ(store.load(), "old");
    // The half-written file must not be left lying beside the old one.
    EXPECT_THAT(folder.list(), ElementsAre("save"));
}

TEST(PersistentStore, ReportsAFolderThatCannotBeMade) {
    const ScratchFolder folder;
    // The parent is a plain file, so no folder can be made under it.
    FolderStorage storage(folder.write("a file", "") + "/hexwick");
    EXPECT_FALSE(PersistentStore(storage, "save", "key").save("progress"));
}

TEST(PersistentStore, SetsUnreadableFilesAsideWithoutReplacingEarlierOnes) {
    const ScratchFolder folder;
    FolderStorage storage(folder.getPath());
    PersistentStore store(storage, "save", "key");
    for (const char* contents : {"first", "second"}) {
        folder.write("save", contents);
        EXPECT_TRUE(store.setAside());
    }
    EXPECT_FALSE(store.exists());
    EXPECT_EQ(storage.read("save.unreadable-1"), "first");
    EXPECT_EQ(storage.read("save.unreadable-2"), "second");
    // The file has already been moved away, so there is nothing left to set aside.
    EXPECT_FALSE(store.setAside());
}

}  // namespace
}  // namespace hexwick
