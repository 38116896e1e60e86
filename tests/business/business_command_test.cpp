#include <gtest/gtest.h>

#include <QProcess>
#include <string>

namespace {

std::string DevBusiness(const QStringList& args, int expectedExit = 0) {
    QProcess p;
    p.start(TALVORA_DEV, QStringList{"business", "--root", TALVORA_PROGRAM_FOLDER, "--league", "cze1", "--seed", "3"} + args);
    p.waitForFinished(300000);
    EXPECT_EQ(p.exitCode(), expectedExit) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput().toStdString();
}

bool Has(const std::string& out, const std::string& text) { return out.find(text) != std::string::npos; }

}  // namespace

// A purchase between two computer clubs goes 1, 2, 3, done within the books;
// the same seed gives the same report. The player (slot 12 of the seller) is
// one the buyer's strength lets it sign.
TEST(BusinessCommand, PurchaseBetweenComputerClubsAndSameSeedSameReport) {
    const std::string out = DevBusiness({"--steps", "4", "--offer", "3:4:12"});
    const auto step1 = out.find("step 1:"), step2 = out.find("step 2:"), step3 = out.find("step 3:");
    ASSERT_NE(step3, std::string::npos) << out;
    EXPECT_TRUE(Has(out.substr(step1, step2 - step1), "status 2")) << out;
    EXPECT_TRUE(Has(out.substr(step2, step3 - step2), "status 3")) << out;
    EXPECT_FALSE(Has(out.substr(step3), "purchase 1:")) << out;
    EXPECT_TRUE(Has(out, "news:\n  p ")) << out;
    EXPECT_TRUE(Has(out, "ledger: ok")) << out;
    EXPECT_EQ(DevBusiness({"--steps", "4", "--offer", "3:4:12"}), out);
}

// The user's club answers a bid: "Počkat" once, then "Ano"; in a simulation
// it declines without a word.
TEST(BusinessCommand, UserSellsWithOneWaitAndDeclinesSilentlyInSimulation) {
    const std::string user = DevBusiness({"--steps", "4", "--bid", "3:u:13", "--answer", "Počkat", "--answer", "Ano"});
    EXPECT_TRUE(Has(user, "{Ano|Počkat|Ne} -> Počkat")) << user;
    EXPECT_TRUE(Has(user, "{Ano|Ne} -> Ano")) << user;
    EXPECT_TRUE(Has(user, "[Transakce]")) << user;
    EXPECT_TRUE(Has(user, "ledger: ok")) << user;
    const std::string sim = DevBusiness({"--steps", "2", "--bid", "3:u:13", "--sim"});
    EXPECT_FALSE(Has(sim, "message [")) << sim;
    EXPECT_TRUE(Has(sim, "bidder - () status 1")) << sim;
    EXPECT_FALSE(Has(sim, "news:\n  p")) << sim;
}

TEST(BusinessCommand, BadEntriesAreNamed) {
    QProcess p;
    p.start(TALVORA_DEV, {"business", "--root", TALVORA_PROGRAM_FOLDER, "--league", "cze1", "--steps", "1", "--offer", "3:99:1"});
    p.waitForFinished(300000);
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_NE(p.readAllStandardError().toStdString().find("no club '99'"), std::string::npos);
}
