/*
 * Checks the way of address book entries from a Java object to the phone list event, and the digit
 * parsing behind the numbers. The fixture listens for the event and copies each announcement into
 * m_lists. ReadUserAddresses does not deliver it at once: the tests first see m_lists empty, then
 * call kit.step() and look again. Tests that need Java start a book object and fill it through
 * add, while the parsing test runs without the fixture.
 */
#include "BridgeFixture.h"

#include "android/AdressBookAndroid.h"
#include "android/JavaString.h"
#include "android/NativeExports.h"
#include "android/PlatformAndroid.h"

#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"

#include <cstdint>
#include <limits>

namespace {

// One announcement; the name and the number at the same index belong to the same entry.
struct PhoneList {
    std::vector<std::string> names;
    std::vector<int64_t> numbers;
};

class AdressBookAndroidTest : public qvtest::BridgeFixture {
protected:
    AdressBookAndroidTest()
    {
        kit.dispatcher()->addCustomEventListener(
            PlatformAndroid::kPhoneListEvent, [this](engine::EventCustom* e) {
                // The event carries two untyped pointers, names first and numbers second, so these
                // casts must match the sender's types and order. The lists are copied, which frees
                // the later checks from the event's storage.
                auto* lists = static_cast<std::vector<void*>*>(e->getUserData());
                ASSERT_EQ(lists->size(), 2u);
                m_lists.push_back({ *static_cast<std::vector<std::string>*>((*lists)[0]),
                    *static_cast<std::vector<int64_t>*>((*lists)[1]) });
            });
    }
    ~AdressBookAndroidTest() override
    {
        // book stays null in a test that starts no Java object. Otherwise it is stopped while the
        // reference to it is still valid.
        if (env && book) {
            qvtest::callJava(env, book, "stop", "()V");
            env->DeleteLocalRef(book);
        }
    }
    void add(const char* id, const char* name, const char* phone)
    {
        jstring a = env->NewStringUTF(id);
        // The name goes through toJava because NewStringUTF expects modified UTF-8, which encodes
        // characters such as the emoji in a different way. The ids and phones used here are plain
        // ASCII.
        jstring b = android::toJava(env, name);
        jstring c = env->NewStringUTF(phone);
        qvtest::callJava(
            env, book, "add", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", a, b, c);
        env->DeleteLocalRef(a);
        env->DeleteLocalRef(b);
        env->DeleteLocalRef(c);
    }

    jobject book = nullptr;
    std::vector<PhoneList> m_lists;
};

} // namespace

TEST_F(AdressBookAndroidTest, NotReadyStillAnnouncesTwoEmptyListsInALaterFrame)
{
    // No Java object has been started, so the query fails and is traced, yet listeners still get
    // their event.
    PlatformAndroid::getInstance()->ReadUserAddresses();
    EXPECT_TRUE(traced("AdressBookAndroid::querryAll() failed!"));
    EXPECT_TRUE(m_lists.empty());
    kit.step();
    ASSERT_EQ(m_lists.size(), 1u);
    EXPECT_TRUE(m_lists[0].names.empty());
    EXPECT_TRUE(m_lists[0].numbers.empty());
}

TEST_F(AdressBookAndroidTest, EntriesBecomeAlignedNamesAndNumbers)
{
    QV_START_JAVA_SIDE();
    book = startJavaObject("com/zemrafi/common/AdressbookManager");
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(kit.console().contains("init-------------------"));

    struct Entry {
        const char* name;
        const char* phone;
        int64_t number;
    };
    // Entries without a usable number stay in the list with 0, which keeps both lists aligned, and
    // repeated names are not merged. The dash in "-12" is skipped as a separator, giving 12 rather
    // than a negative number, and twenty nines don't fit in 64 bits, giving 0.
    const Entry entries[] = {
        { "张三", "13812345678", 13812345678LL },
        { "李四", "138 1234 5678", 13812345678LL },
        { "Ann 😀", "+86 138 1234", 861381234LL },
        { "张三", "+8613812345678", 8613812345678LL },
        { "nobody", "unknown", 0 },
        { "", "", 0 },
        { "dashed", "-12", 12 },
        { "huge", "99999999999999999999", 0 },
    };
    // Ids count from 1, so the entry at index 1 has id "2" in the check at the end.
    int id = 0;
    for (const Entry& e : entries)
        add(std::to_string(++id).c_str(), e.name, e.phone);

    PlatformAndroid::getInstance()->ReadUserAddresses();
    EXPECT_TRUE(m_lists.empty());
    EXPECT_TRUE(traced("AdressBookAndroid::querryAll()  ArrayListSize !"));
    kit.step();
    ASSERT_EQ(m_lists.size(), 1u);
    ASSERT_EQ(m_lists[0].names.size(), std::size(entries));
    ASSERT_EQ(m_lists[0].numbers.size(), std::size(entries));
    for (size_t i = 0; i < std::size(entries); ++i) {
        SCOPED_TRACE(entries[i].phone);
        EXPECT_EQ(m_lists[0].names[i], entries[i].name);
        EXPECT_EQ(m_lists[0].numbers[i], entries[i].number);
    }
    // The direct query returns the phone text as entered, spaces included; only the event carries
    // parsed numbers.
    const std::vector<AdressBookInfo> raw = AdressBookAndroid::getInstance()->querryAll();
    ASSERT_EQ(raw.size(), std::size(entries));
    EXPECT_EQ(raw[1].id, "2");
    EXPECT_EQ(raw[1].phoneNum, "138 1234 5678");
}

TEST_F(AdressBookAndroidTest, OlderPackageAndDestroy)
{
    QV_START_JAVA_SIDE();
    book = startJavaObject("com/wq/common/AdressbookManager");
    ASSERT_NE(book, nullptr);
    add("7", "王五", "13900001111");
    EXPECT_EQ(AdressBookAndroid::getInstance()->querryAll().size(), 1u);
    // The whole call record is compared, so a second query or one to the other package would fail
    // here.
    EXPECT_EQ(qvtest::javaCalls(env), std::vector<std::string> { "wq.AdressbookManager.querryAll()" });

    Java_com_wq_common_AdressbookManager_nativedestory(env, book);
    EXPECT_EQ(AdressBookAndroid::s_Instance, nullptr);
    // After the destroy, getInstance() still gives an object to call, whose query is empty and
    // traced as failed.
    EXPECT_TRUE(AdressBookAndroid::getInstance()->querryAll().empty());
    EXPECT_TRUE(traced("AdressBookAndroid::querryAll() failed!"));

    // A Java object without "querryAll".
    jobject plain = qvtest::newJavaObject(env, "java/lang/Object");
    EXPECT_FALSE(AdressBookAndroid::getInstance()->init(env, plain));
    EXPECT_TRUE(traced("get Method MethodQuerryAll id Failed!"));
    // A failed method lookup leaves a Java exception pending, and most JNI calls are not allowed
    // until it is cleared, so init has to clear it.
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(AdressBookAndroid::getInstance()->querryAll().empty());
    AdressBookAndroid::destory();
}

TEST(PhoneNumberOf, KeepsTheCountryCodeAndSkipsSeparators)
{
    // Leading zeros vanish in the value, so "0086-138-1234-5678" equals the "+86" form. Parsing
    // stops at the letters of "ext"; otherwise the 12 would be appended to the number. Eighteen
    // nines fit in a signed 64-bit integer, while nineteen exceed its maximum of
    // 9223372036854775807 and give 0.
    const std::pair<const char*, int64_t> cases[] = {
        { "+86 138 1234 5678", 8613812345678LL },
        { "+8613812345678", 8613812345678LL },
        { "0086-138-1234-5678", 8613812345678LL },
        { "(010) 6552.1234", 1065521234LL },
        { "  13812345678", 13812345678LL },
        { "138 1234 5678 ext 12", 13812345678LL },
        { "+1 (415) 555-0100", 14155550100LL },
        { "999999999999999999", 999999999999999999LL },
        { "9999999999999999999", 0 },
        { "+", 0 },
        { "unknown", 0 },
        { "", 0 },
    };
    for (const auto& [text, number] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(phoneNumberOf(text), number);
    }
}
