// A new account's data folders set up from the shipped data: what is missing
// comes from there, what the user has stays.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "shell/data_folder_setup.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a private tree: m_shipped is filled as the source, while m_users and m_examples
// are only named as destinations. No folder exists below "home" until a test or the code under
// test makes one.
class DataFolderSetup : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart. Tests within one
        // process share the path, so the tree is removed first in case an earlier run ended before
        // TearDown.
        m_root = fs::temp_directory_path() / ("data_setup_" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        m_shipped = m_root / "share" / "terravane" / "Vellmora Software";
        Put(m_shipped / "Users/Guest/IDE.MEN", "shipped menu");
        Put(m_shipped / "Users/Guest/HATCH.PAT", "shipped hatches");
        Put(m_shipped / "Users/Guest/Symbols/TREE.DRG", "shipped symbol");
        Put(m_shipped / "Examples/Site.tvp", "shipped project");
        Put(m_shipped / "Examples/.keep", "");
        m_users = m_root / "home" / "Vellmora Software" / "Users";
        m_examples = m_root / "home" / "Vellmora Software" / "Examples";
    }
    void TearDown() override { fs::remove_all(m_root); }

    // Opening the stream truncates, so Put also replaces a file that exists.
    static void Put(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A missing file reads as an empty string, so comparing with non-empty text also proves that
    // the file is there.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void SetUpFolders() const { SetUpDataFolders(m_shipped.string(), m_users.string(), m_examples.string()); }

    fs::path m_root, m_shipped, m_users, m_examples;
};

}  // namespace

TEST_F(DataFolderSetup, AFreshAccountGetsEveryShippedFileInItsFolders) {
    SetUpFolders();
    EXPECT_EQ(Read(m_users / "Guest/IDE.MEN"), "shipped menu");
    EXPECT_EQ(Read(m_users / "Guest/HATCH.PAT"), "shipped hatches");
    EXPECT_EQ(Read(m_users / "Guest/Symbols/TREE.DRG"), "shipped symbol");
    EXPECT_EQ(Read(m_examples / "Site.tvp"), "shipped project");
    // The marker that keeps an empty folder in the sources is no data.
    EXPECT_FALSE(fs::exists(m_examples / ".keep"));
}

TEST_F(DataFolderSetup, TheUsersOwnFilesAreKeptAndOnlyWhatIsMissingIsAdded) {
    Put(m_users / "Guest/IDE.MEN", "the user's own menu");
    Put(m_users / "Guest/Tevan6.INI", "the user's settings");
    SetUpFolders();
    EXPECT_EQ(Read(m_users / "Guest/IDE.MEN"), "the user's own menu");
    EXPECT_EQ(Read(m_users / "Guest/Tevan6.INI"), "the user's settings");
    EXPECT_EQ(Read(m_users / "Guest/HATCH.PAT"), "shipped hatches");
    // A second start changes nothing.
    Put(m_examples / "Site.tvp", "the user's edits");
    // Site.tvp came from the first call and has been edited since, so this call meets a copied
    // file whose text differs from the shipped one.
    SetUpFolders();
    EXPECT_EQ(Read(m_examples / "Site.tvp"), "the user's edits");
}

TEST_F(DataFolderSetup, TheShippedDataIsFoundBesideTheProgramsFolderOrNotAtAll) {
    fs::create_directories(m_root / "bin");
    // Both "bin" and "home" would lie beside "share", but only "bin" exists on disk. The expected
    // path is made canonical because the temp folder may be reached through a symbolic link.
    EXPECT_EQ(fs::path(ShippedDataFolder((m_root / "bin").string())), fs::weakly_canonical(m_shipped));
    EXPECT_EQ(ShippedDataFolder((m_root / "home").string()), "");
    // Nothing shipped: nothing is made.
    SetUpDataFolders("", m_users.string(), m_examples.string());
    EXPECT_FALSE(fs::exists(m_users));
}
