// The toolkit's text lookup.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/tools/Language.h"

namespace {

using tools::Language;

// Entries sit under TXT by namespace and then by key. BROKEN has a font size but no VALUE, which
// makes it a miss, and DEFAULT supplies the font name for entries that have none.
Value textTable() {
    return Value::table(
        {{"TXT", Value::table({{"MAIN", Value::table({{"TITLE", Value::table({{"VALUE", "Pomvale"}, {"FONT_SIZE", 20}})}})},
                                {"MENU", Value::table({{"PLAY", Value::table({{"VALUE", "Play"}, {"FONT_NAME", "rolina"}})},
                                                        {"BROKEN", Value::table({{"FONT_SIZE", 9}})}})}})},
         {"DEFAULT", Value::table({{"FONT_NAME", "fallback"}})}});
}

TEST(Lang, ParseKey) {
    Language lang;
    struct Case {
        const char* key;
        const char* ns;
        const char* name;
    } cases[] = {{"title", "MAIN", "TITLE"}, {"menu.play", "MENU", "PLAY"}, {"menu.play.extra", "MENU", "PLAY"}, {"", "MAIN", ""}};
    // Keys are upper-cased and split at the dots. Without a dot the namespace is MAIN, and parts
    // after the second are dropped.
    for (const auto& c : cases) {
        auto [ns, key] = lang.parseKey(c.key);
        EXPECT_EQ(ns.asString(), c.ns) << c.key;
        EXPECT_EQ(key.asString(), c.name) << c.key;
    }
    auto [ns, key] = lang.parseKey(7);
    EXPECT_EQ(ns.asString(), "MAIN");
    // A key that is not text cannot be split, so it passes through unchanged under MAIN.
    EXPECT_TRUE(key.same(7));
}

TEST(Lang, LookupBeforeAndAfterLoad) {
    // Supplied texts are shared by all Language objects, so the test clears them at both ends.
    Language::clearSupplied();
    Language lang;
    const Value table = Value::table();
    auto asTable = lang(table);
    EXPECT_TRUE(asTable.value.same(table));
    EXPECT_FALSE(asTable.found);

    auto before = lang("menu.play");
    // A miss answers with the upper-cased key alone, without its namespace.
    EXPECT_EQ(before.value.asString(), "PLAY");
    EXPECT_FALSE(before.found);

    EXPECT_FALSE(lang.load("english"));  // nothing supplied: the lookup stays as it was
    Language::supply("english", textTable());
    ASSERT_TRUE(lang.load("english"));

    auto play = lang("Menu.Play");
    EXPECT_TRUE(play.found);
    EXPECT_EQ(play.value.asString(), "Play");
    EXPECT_FALSE(play.fontSize.has_value());
    EXPECT_EQ(play.fontName.value_or("-"), "rolina");

    auto title = lang.get("title");
    EXPECT_TRUE(title.found);
    EXPECT_EQ(title.fontSize.value_or(0), 20);
    EXPECT_EQ(title.fontName.value_or("-"), "fallback");  // the table's default font

    // Three different misses: no such key, no such namespace, and an entry without VALUE. None of
    // them receives the default font.
    for (const char* miss : {"menu.missing", "other.play", "menu.broken"}) {
        auto r = lang(miss);
        EXPECT_FALSE(r.found) << miss;
        EXPECT_FALSE(r.fontName.has_value()) << miss;
    }
    EXPECT_EQ(lang("menu.missing").value.asString(), "MISSING");
    Language::clearSupplied();
}

}  // namespace
