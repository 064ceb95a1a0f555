/*
 * Checks how locale text turns into a language, how Device answers once options or a clock are put
 * in place, and which network interfaces count as a connection. Parsing and interface lists are
 * tested as plain functions on tables of cases. Device takes its options and clock through static
 * calls and reads the process environment, so its tests share state; their fixture clears the
 * locale variables first and puts variables and defaults back afterwards.
 */
#include "engine/device/Device.h"

#include "engine/device/NetworkReachability.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Device;
using engine::Language;
using engine::SystemLanguage;
using namespace std::chrono_literals;

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : LOCALE_VARIABLES) {
            const char* value = std::getenv(name);
            // The value is copied into a string before the variable is unset, because the pointer
            // from getenv may not survive that. nullopt keeps an unset variable apart from one set
            // to empty text.
            saved_.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (size_t i = 0; i < std::size(LOCALE_VARIABLES); ++i) {
            if (saved_[i]) {
                setenv(LOCALE_VARIABLES[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(LOCALE_VARIABLES[i]);
            }
        }
        Device::Configure({});
        Device::SetClock({});
    }

    static constexpr const char* LOCALE_VARIABLES[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

struct LanguageCase {
    const char* text;
    SystemLanguage language;
    const char* code;
};

TEST(Language, LocalesCodesAndNamesAllName) {
    // Territory, encoding and modifier are dropped, so pt_BR.UTF-8 gives pt. Chinese is the
    // exception: TW or Hant selects Traditional, while bare zh and zh_CN mean Simplified. A
    // well-formed but unrecognized code such as xx still parses, with language Unknown and its own
    // code kept.
    const LanguageCase cases[] = {
        {"ja", SystemLanguage::Japanese, "ja"},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese, "pt"},
        {"de_DE@euro", SystemLanguage::German, "de"},
        {"zh", SystemLanguage::ChineseSimplified, "zh"},
        {"zh_CN.GB2312", SystemLanguage::ChineseSimplified, "zh"},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional, "zh-Hant"},
        {"zh-Hant", SystemLanguage::ChineseTraditional, "zh-Hant"},
        {"zh_Hant_HK", SystemLanguage::ChineseTraditional, "zh-Hant"},
        {"C", SystemLanguage::English, "en"},
        {"C.UTF-8", SystemLanguage::English, "en"},
        {"Japanese", SystemLanguage::Japanese, "ja"},
        {"korean", SystemLanguage::Korean, "ko"},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian, "no"},
        {"in_ID", SystemLanguage::Indonesian, "id"},
        {"fr-CA", SystemLanguage::French, "fr"},
        {"nl_BE", SystemLanguage::Dutch, "nl"},
        {"xx_YY", SystemLanguage::Unknown, "xx"},
    };
    for (const LanguageCase& each : cases) {
        const std::optional<Language> parsed = engine::ParseLanguage(each.text);
        ASSERT_TRUE(parsed.has_value()) << each.text;
        EXPECT_EQ(parsed->language, each.language) << each.text;
        EXPECT_EQ(parsed->code, each.code) << each.text;
    }
    EXPECT_EQ(engine::ParseLanguage("pt")->name, "Portuguese");
}

TEST(Language, TextThatIsNoLanguageGivesNothing) {
    for (const char* text : {"", "1", "12_34", "toolongcode", "_"}) {
        EXPECT_FALSE(engine::ParseLanguage(text).has_value()) << '"' << text << '"';
    }
}

// Variables are added from the weakest to the strongest while the earlier ones stay set, so each
// step shows the new one winning: LANG, then LC_MESSAGES, then LC_ALL.
TEST_F(DeviceTest, SystemLanguageFollowsTheLocaleVariablesInOrder) {
    EXPECT_EQ(Device::systemLanguage().language, SystemLanguage::English) << "no locale at all";
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(Device::systemLanguage().language, SystemLanguage::French);
    setenv("LC_MESSAGES", "ru_RU.UTF-8", 1);
    EXPECT_EQ(Device::systemLanguage().language, SystemLanguage::Russian);
    setenv("LC_ALL", "ko_KR.UTF-8", 1);
    EXPECT_EQ(Device::systemLanguage().language, SystemLanguage::Korean);
    // An unreadable LC_ALL still wins: the answer is Unknown, not the Russian left in LC_MESSAGES.
    setenv("LC_ALL", "!!", 1);
    EXPECT_EQ(Device::systemLanguage().language, SystemLanguage::Unknown);
}

TEST_F(DeviceTest, LanguageOptionOverridesTheLocaleUnlessItIsNoLanguage) {
    setenv("LANG", "es_ES.UTF-8", 1);
    Device::Configure({.language = "ja"});
    EXPECT_EQ(Device::systemLanguage(), engine::LanguageOf(SystemLanguage::Japanese));
    // Unlike a bad LC_ALL, a bad option is passed over, and LANG's Spanish shows through again.
    Device::Configure({.language = "???"});
    EXPECT_EQ(Device::systemLanguage().language, SystemLanguage::Spanish);
}

TEST_F(DeviceTest, PlatformOptionMakesTheProgramBehaveAsOnThePhone) {
    EXPECT_FALSE(Device::isAndroid());
    Device::Configure({.platform = "Android"});
    EXPECT_TRUE(Device::isAndroid());
    EXPECT_STREQ(engine::PlatformName(Device::platform()), "android");
    Device::Configure({.platform = "toaster"});
    EXPECT_EQ(Device::platform(), engine::Platform::Desktop);
}

TEST_F(DeviceTest, OfflineOptionReportsNoInternet) {
    Device::Configure({.offline = true});
    EXPECT_FALSE(Device::internetReachable());
    Device::Configure({});
    // The real answer depends on the machine running the test, so no fixed value can be expected
    // here.
    EXPECT_EQ(Device::internetReachable(), engine::MachineNetworkUp());
}

// Interfaces built by hand, as getifaddrs would list them.
class InterfaceList {
public:
    // Callable on a temporary, so calls chain into one expression that yields the finished list.
    // Records live behind unique_ptr, so their addresses hold when the vectors grow or the list is
    // moved, and the raw ifa_next and ifa_addr pointers stay valid. The name is not copied and
    // must outlive the list.
    InterfaceList Add(const char* name, unsigned flags, int family) && {
        auto& address = addresses_.emplace_back(std::make_unique<sockaddr_storage>());
        address->ss_family = static_cast<sa_family_t>(family);
        auto& entry = entries_.emplace_back(std::make_unique<ifaddrs>());
        entry->ifa_name = const_cast<char*>(name);
        entry->ifa_flags = flags;
        // A negative family stands for an entry with no address at all, which getifaddrs reports
        // as a null ifa_addr.
        entry->ifa_addr = family < 0 ? nullptr : reinterpret_cast<sockaddr*>(address.get());
        // Hooks the new entry behind the previous one. make_unique zeroes the record, so the last
        // entry's ifa_next is null and ends the list.
        if (entries_.size() > 1) {
            entries_[entries_.size() - 2]->ifa_next = entry.get();
        }
        return std::move(*this);
    }
    const ifaddrs* head() const { return entries_.empty() ? nullptr : entries_.front().get(); }

private:
    std::vector<std::unique_ptr<ifaddrs>> entries_;
    std::vector<std::unique_ptr<sockaddr_storage>> addresses_;
};

constexpr unsigned RUNNING = IFF_UP | IFF_RUNNING;

TEST(NetworkReachability, OnlyARunningNonLoopbackInterfaceWithAnAddressCounts) {
    struct Case {
        const char* what;
        InterfaceList interfaces;
        bool reachable;
    };
    Case cases[] = {
        {"nothing", InterfaceList(), false},
        {"loopback only", InterfaceList().Add("lo", RUNNING | IFF_LOOPBACK, AF_INET), false},
        {"wifi with IPv4", InterfaceList().Add("wlan0", RUNNING, AF_INET), true},
        {"wifi with IPv6 only", InterfaceList().Add("wlan0", RUNNING, AF_INET6), true},
        {"cable unplugged", InterfaceList().Add("eth0", IFF_UP, AF_INET), false},
        {"switched off", InterfaceList().Add("eth0", 0, AF_INET), false},
        {"link without an address", InterfaceList().Add("eth0", RUNNING, AF_PACKET), false},
        {"no address record", InterfaceList().Add("eth0", RUNNING, -1), false},
        {"loopback then wifi",
         InterfaceList().Add("lo", RUNNING | IFF_LOOPBACK, AF_INET).Add("wlan0", RUNNING, AF_INET),
         true},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(engine::AnyNetworkUp(each.interfaces.head()), each.reachable) << each.what;
    }
}

TEST_F(DeviceTest, InjectedClockGivesTheLocalDateAndTime) {
    // 23:30:15 at two hours ahead of UTC is 21:30:15 UTC on the same day, hence the 21h checked at
    // the end.
    const engine::WallTime evening = engine::WallTime::Local(2024, 2, 29, 23, 30, 15, 2h);
    Device::SetClock([evening] { return evening; });
    const engine::LocalDateTime now = Device::now();
    EXPECT_EQ(now.year, 2024);
    EXPECT_EQ(now.month, 2);
    EXPECT_EQ(now.day, 29);
    EXPECT_EQ(now.hour, 23);
    EXPECT_EQ(now.minute, 30);
    EXPECT_EQ(now.second, 15);
    EXPECT_EQ(now.utcOffset, 2h);
    const auto utcDay = std::chrono::floor<std::chrono::days>(now.instant);
    EXPECT_EQ(std::chrono::hh_mm_ss(now.instant - utcDay).hours(), 21h);
}

TEST_F(DeviceTest, LocalDateCrossesMidnightWithTheOffset) {
    // 23:00 on 31 December at five hours behind UTC is 04:00 on 1 January 2024 in UTC. The same
    // instant read with its own offset stays in 2023.
    const engine::WallTime late = engine::WallTime::Local(2023, 12, 31, 23, 0, 0, -5h);
    const engine::LocalDateTime utc = engine::LocalDateTime::From({late.instant, 0s});
    EXPECT_EQ(utc.year, 2024);
    EXPECT_EQ(utc.day, 1);
    EXPECT_EQ(utc.hour, 4);
    EXPECT_EQ(engine::LocalDateTime::From(late).year, 2023);
}

TEST_F(DeviceTest, TimeAwayIsTheDifferenceOfTheClocksInstants) {
    engine::WallTime clock = engine::WallTime::Local(2025, 6, 1, 12, 0, 0, 1h);
    // Captured by reference, so advancing clock.instant below is what the next Device::now sees.
    // The function must not be called once clock has gone out of scope.
    Device::SetClock([&clock] { return clock; });
    const auto left = Device::now().instant;
    clock.instant += 150min;
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::minutes>(Device::now().instant - left),
              150min);
    Device::SetClock({});
    const auto machine = std::chrono::system_clock::now();
    EXPECT_LT(std::chrono::abs(Device::now().instant - machine), 5s);
}

} // namespace
