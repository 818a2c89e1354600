/*
 * Turns TOML level files into LevelRow values, or throws a LevelFileError at the first thing that
 * does not fit. ReadLevelFolder collects and sorts the files and hands them one by one to
 * ReadLevelFile, which parses the document and gives its top table to levelRow. From there the row
 * builders descend through nested Fields objects, which carry the file name and key path so that a
 * message can point at the exact spot. The finished rows own their text and numbers, so the parsed
 * document can go once they are made.
 */
#include "gameplay/levels/LevelFile.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include <toml++/toml.h>

#include "gameplay/creatures/Creatures.h"

namespace levels {

namespace {

namespace fs = std::filesystem;

// Words a node's type for the "not ..." end of a message; the default case takes in the TOML date,
// time and date-time types.
std::string what(const toml::node& n) {
    switch (n.type()) {
        case toml::node_type::string: return "text";
        case toml::node_type::integer: return "a whole number";
        case toml::node_type::floating_point: return "a number";
        case toml::node_type::boolean: return "true or false";
        case toml::node_type::array: return "a list";
        case toml::node_type::table: return "a table";
        default: return "a date or time";
    }
}

// One table of a level file: its keys looked up by name and named in messages by their
// path from the top of the file ("enemies[3].quMax").
class Fields {
public:
    // Keeps references to the file name and the table, so both must outlive the object; only the
    // path is its own copy.
    Fields(const std::string& file, const toml::table& t, std::string path)
        : file_(file), table_(t), path_(std::move(path)) {}

    std::string pathOf(std::string_view key) const {
        return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    }

    // Throws and so never returns, which is what lets need, choice and numberOf end without a
    // return value.
    [[noreturn]] void fail(const toml::source_region& at, const std::string& message) const {
        throw LevelFileError(file_ + ":" + std::to_string(at.begin.line) + ": " + message);
    }
    [[noreturn]] void wrong(std::string_view key, const toml::node& n, const std::string& wanted) const {
        fail(n.source(), "key \"" + pathOf(key) + "\" wants " + wanted + ", not " + what(n));
    }

    // Every key must be one of these; the first one that is not (in file order) stops the reading.
    void only(std::initializer_list<std::string_view> known) const { only(std::vector<std::string_view>(known)); }
    void only(const std::vector<std::string_view>& known) const {
        const toml::key* first = nullptr;
        for (const auto& [k, v] : table_) {
            if (std::find(known.begin(), known.end(), k.str()) != known.end()) continue;
            const auto& at = k.source().begin;
            if (!first || at.line < first->source().begin.line ||
                (at.line == first->source().begin.line && at.column < first->source().begin.column))
                first = &k;
        }
        if (first) fail(first->source(), "unknown key \"" + pathOf(first->str()) + "\"");
    }

    const toml::node* find(std::string_view key) const { return table_.get(key); }
    bool has(std::string_view key) const { return find(key) != nullptr; }
    const toml::node& need(std::string_view key) const {
        if (const toml::node* n = find(key)) return *n;
        // A missing key has no position of its own, so the message gives the line where its table
        // starts.
        fail(table_.source(), "missing key \"" + pathOf(key) + "\"");
    }

    double number(std::string_view key) const { return numberOf(key, need(key)); }
    // The default stands in for a missing key only; a key that is there with a wrong type still
    // stops the reading. The other readers with a default work the same way.
    double number(std::string_view key, double def) const { return has(key) ? number(key) : def; }
    int whole(std::string_view key) const {
        const toml::node& n = need(key);
        // Strict about the TOML type: 3 passes but 3.0 is refused, whereas number takes either.
        if (!n.is_integer()) wrong(key, n, "a whole number");
        return int(n.as_integer()->get());
    }
    int whole(std::string_view key, int def) const { return has(key) ? whole(key) : def; }
    std::string text(std::string_view key) const {
        const toml::node& n = need(key);
        if (!n.is_string()) wrong(key, n, "text");
        return n.as_string()->get();
    }
    // The nullopt argument only picks this overload, which makes the key optional and returns an
    // empty optional when it is absent.
    std::optional<std::string> text(std::string_view key, std::nullopt_t) const {
        if (!has(key)) return std::nullopt;
        return text(key);
    }
    bool flag(std::string_view key, bool def) const {
        if (!has(key)) return def;
        const toml::node& n = need(key);
        if (!n.is_boolean()) wrong(key, n, "true or false");
        return n.as_boolean()->get();
    }
    // Text that must be one of `choices`.
    std::string choice(std::string_view key, std::initializer_list<std::string_view> choices) const {
        return choice(key, std::vector<std::string_view>(choices));
    }
    std::string choice(std::string_view key, const std::vector<std::string_view>& choices) const {
        const std::string v = text(key);
        if (std::find(choices.begin(), choices.end(), v) != choices.end()) return v;
        std::string list;
        // Joins the quoted choices for the message, with a comma before all but the first: "easy",
        // "hard".
        for (std::string_view c : choices) list += (list.empty() ? "\"" : ", \"") + std::string(c) + "\"";
        fail(need(key).source(), "key \"" + pathOf(key) + "\" wants one of " + list + ", not \"" + v + "\"");
    }
    const toml::array& list(std::string_view key) const {
        const toml::node& n = need(key);
        if (!n.is_array()) wrong(key, n, "a list");
        return *n.as_array();
    }
    const toml::table& table(std::string_view key) const {
        const toml::node& n = need(key);
        if (!n.is_table()) wrong(key, n, "a table");
        return *n.as_table();
    }
    // [min, max] in ms.
    Range range(std::string_view key) const { return rangeOf(key, need(key)); }
    // Takes exactly two numbers, which may mix whole and fractional ones; a list such as [600] or
    // [600, "x"] gets the same message as something that is no list.
    Range rangeOf(std::string_view key, const toml::node& n) const {
        const toml::array* a = n.as_array();
        if (!a || a->size() != 2 || !(*a)[0].is_number() || !(*a)[1].is_number())
            wrong(key, n, "[min, max] in ms");
        return {numberOf(key, (*a)[0]), numberOf(key, (*a)[1])};
    }

    // The tables of a list, each with its own path ("enemies[2]").
    template <class F>
    void eachTable(std::string_view key, F&& f) const {
        const toml::array& a = list(key);
        for (size_t i = 0; i < a.size(); ++i) {
            // Paths count from 1 while the array counts from 0, so the element a[2] of "enemies"
            // is named "enemies[3]".
            const std::string at = pathOf(key) + "[" + std::to_string(i + 1) + "]";
            if (!a[i].is_table()) fail(a[i].source(), "key \"" + at + "\" wants a table, not " + what(a[i]));
            f(Fields(file_, *a[i].as_table(), at));
        }
    }

    const std::string& file() const { return file_; }

private:
    // Takes the node apart from the key, so that rangeOf can convert the elements of a list and
    // still name the list's key in a message.
    double numberOf(std::string_view key, const toml::node& n) const {
        if (n.is_integer()) return double(n.as_integer()->get());
        if (n.is_floating_point()) return n.as_floating_point()->get();
        wrong(key, n, "a number");
    }

    const std::string& file_;
    const toml::table& table_;
    std::string path_;
};

// Reads where a row's objects come from: a [min, max] list means the timer, and for a creature a
// word may name another source instead. A fruit row passes creature = false, so any text there is
// refused.
Spawn spawnOf(const Fields& f, bool creature) {
    const toml::node& n = f.need("spawn");
    // Text goes through choice, so a misspelled word is answered with the two allowed ones. The
    // Range of such a spawn stays 0 to 0.
    if (creature && n.is_string()) {
        const std::string from = f.choice("spawn", {"fromFruits", "fromWorms"});
        return {from == "fromFruits" ? Spawn::From::Fruits : Spawn::From::Worms, {}};
    }
    // Tested ahead of f.range, whose own message would not mention the two words a creature may
    // use.
    if (!n.is_array())
        f.wrong("spawn", n, creature ? "[min, max] in ms, \"fromFruits\" or \"fromWorms\"" : "[min, max] in ms");
    return {Spawn::From::Timer, f.range("spawn")};
}

// The names of the kinds, or of one kind's looks, as a level file gives them.
std::vector<std::string_view> kindNames() {
    std::vector<std::string_view> out;
    for (const CreatureKind* c : creatures::all()) out.emplace_back(*c->name);
    return out;
}

std::vector<std::string_view> lookNames(const CreatureKind& kind) {
    std::vector<std::string_view> out;
    for (const creatures::Look& l : *kind.looks) out.emplace_back(*l.set);
    return out;
}

// The keys a row of the kind may have: its form's, and a look for a kind keyed by look.
std::vector<std::string_view> rowKeys(const CreatureKind& kind) {
    std::vector<std::string_view> keys = {"kind", "quMax", "quOnScreen", "spawn", "lives", "puff", "splits", "only"};
    if (*kind.keys == creatures::Keys::ByLook) keys.push_back("look");
    if (kind.row->form == creatures::Row::Form::Fruit) {
        for (std::string_view k : {"pace", "animSpeed", "hide", "hidden", "worm"}) keys.push_back(k);
    } else {
        for (std::string_view k : {"speed", "copies"}) keys.push_back(k);
        // The record itself names the timing key of its kind, so the allowed key differs from one
        // kind to another; spawnRow reads the value back under the same name.
        keys.push_back(kind.row->timer);
    }
    return keys;
}

SpawnRow spawnRow(const Fields& f) {
    SpawnRow r;
    // The kind has to be read first, since it decides which other keys are allowed. A row with a
    // bad kind is therefore reported for that before any unknown key in it.
    r.kind = creatures::named(f.choice("kind", kindNames()));
    f.only(rowKeys(*r.kind));
    const bool fruit = r.kind->row->form == creatures::Row::Form::Fruit;
    // A kind that is not keyed by look has no "look" key and draws with the first look of its
    // record, so that list must not be empty.
    r.look = *r.kind->keys == creatures::Keys::ByLook ? f.choice("look", lookNames(*r.kind))
                                                      : std::string(*r.kind->looks->front().set);
    r.quMax = f.whole("quMax");
    r.quOnScreen = f.whole("quOnScreen", 1);
    if (fruit) {
        // A fruit gives either pace or its five timings in full. With pace, aoPear at 1 takes its
        // spawn of 900 to 1100 ms and the rest straight from the usual timings.
        if (f.has("pace")) {
            const auto usual = pacedFruit(r.look, f.number("pace"));
            if (!usual)
                f.fail(f.need("pace").source(), "key \"" + f.pathOf("pace") + "\": the look \"" + r.look +
                                                    "\" has no usual timings; give animSpeed, spawn, hide, hidden "
                                                    "and worm");
            // A timing given next to pace would otherwise be dropped silently, so the first one
            // found is an error.
            for (const char* own : {"animSpeed", "spawn", "hide", "hidden", "worm"})
                if (f.has(own)) f.fail(f.need(own).source(), "key \"" + f.pathOf(own) + "\" does not go with pace");
            r.animSpeed = usual->animSpeed;
            r.spawn = {Spawn::From::Timer, usual->spawn};
            r.hide = usual->hide;
            r.hided = usual->hided;
            r.worm = usual->worm;
        } else {
            r.animSpeed = f.number("animSpeed");
            r.spawn = spawnOf(f, false);
            r.hide = f.range("hide");
            r.hided = f.range("hidden");
            r.worm = f.range("worm");
        }
    } else {
        r.speed = f.number("speed");
        r.spawn = spawnOf(f, true);
        r.timer = f.range(r.kind->row->timer);
        r.copies = f.whole("copies", 2);
    }
    r.lives = f.whole("lives", 1);
    r.puff = f.flag("puff", false);
    r.splits = f.whole("splits", 0);
    if (f.has("only")) r.only = f.choice("only", {"easy", "hard"});
    return r;
}

// Serves both the level's own "enemies" and those of a wave. The key is required in either place,
// but an empty list is accepted and gives no rows.
std::vector<SpawnRow> spawnRows(const Fields& f) {
    std::vector<SpawnRow> rows;
    f.eachTable("enemies", [&](const Fields& e) { rows.push_back(spawnRow(e)); });
    return rows;
}

SceneryRow sceneryRow(const Fields& f) {
    SceneryRow s;
    // The presence of "cart" picks the form of the row, and the two forms have separate key lists:
    // "name" in a cart row or "rollTo" in a plain one is an unknown key.
    if (f.has("cart")) {
        f.only({"cart", "spriteName", "x", "rollTo", "y"});
        s.cart = Cart{f.text("spriteName"), f.text("cart"), f.number("x"), f.number("rollTo"), f.number("y")};
        return s;
    }
    f.only({"spriteName", "name", "BGObjclass", "x", "y", "idleTime", "backObjType", "startAnimation",
            "finishAnimation", "actionSound"});
    s.spriteName = f.text("spriteName");
    s.name = f.text("name");
    if (f.has("BGObjclass"))
        s.objClass = f.choice("BGObjclass", {"CBackGroundObj", "CBackGroundObjSwitcher", "CBackGroundObjectSet"});
    s.x = f.number("x");
    s.y = f.number("y");
    // The optionals stay empty when the file does not give the key, which lets SceneryRow::entry
    // tell "not given" from a given 0.
    if (f.has("idleTime")) s.idleTime = f.number("idleTime");
    if (f.has("backObjType")) s.backObjType = f.whole("backObjType");
    s.startAnimation = f.text("startAnimation", std::nullopt);
    if (f.has("finishAnimation")) {
        for (const toml::node& n : f.list("finishAnimation")) {
            if (!n.is_string()) f.wrong("finishAnimation", n, "a list of sequence names");
            s.finishAnimation.push_back(n.as_string()->get());
        }
    }
    s.actionSound = f.text("actionSound", std::nullopt);
    return s;
}

LevelRow levelRow(const Fields& f) {
    // Checked before any value is read, so a misspelled optional key such as "timelimit" stops the
    // reading instead of leaving timeLimit at its default.
    f.only({"bg", "gameMode", "musicSpeed", "timeLimit", "health", "endScores", "endFruits", "endEnemies", "speed",
            "animSpeed", "bounds", "damages", "help", "enemies", "scenery", "waves"});
    LevelRow l;
    l.bg = f.text("bg");
    if (f.has("gameMode")) {
        const std::string mode = f.choice("gameMode", {"Normal", "TimeLimit", "HealthLimit"});
        // choice has already limited the text to three words, so what is left at the end can only
        // be "Normal".
        l.gameMode = mode == "TimeLimit" ? TimeLimit : mode == "HealthLimit" ? HealthLimit : Normal;
    }
    l.musicSpeed = f.number("musicSpeed");
    l.timeLimit = f.number("timeLimit", 0);
    l.health = f.number("health");
    l.endScores = f.number("endScores");
    l.endFruits = f.whole("endFruits", 0);
    l.endEnemies = f.whole("endEnemies", 0);
    l.speed = f.number("speed", 1);
    l.animSpeed = f.number("animSpeed", 1);
    {
        // A Fields of its own gives the margins the path "bounds.top" and so on in messages. All
        // four are required, with no default.
        const Fields b(f.file(), f.table("bounds"), "bounds");
        b.only({"top", "bottom", "left", "right"});
        l.bounds = {b.whole("top"), b.whole("bottom"), b.whole("left"), b.whole("right")};
    }
    if (f.has("damages"))
        l.damages = f.choice("damages", {"withCreatures", "withoutCreatures"}) == "withCreatures"
                        ? Damages::withCreatures
                        : Damages::withoutCreatures;
    if (f.has("help")) {
        const toml::array& cards = f.list("help");
        for (size_t i = 0; i < cards.size(); ++i) {
            const toml::node& c = cards[i];
            const std::string at = "help[" + std::to_string(i + 1) + "]";
            if (c.is_string()) {
                // A card named alone shows "<name>.png".
                const std::string name = c.as_string()->get();
                l.help.push_back({name, name + ".png"});
            } else if (c.is_table()) {
                const Fields card(f.file(), *c.as_table(), at);
                card.only({"name", "picture"});
                l.help.push_back({card.text("name"), card.text("picture")});
            } else {
                // The path of the top table is empty, so wrong shows this text as it stands, for
                // example "help[2]".
                f.wrong(at, c, "a card's name or {name, picture}");
            }
        }
    }
    l.enemies = spawnRows(f);
    if (f.has("scenery")) f.eachTable("scenery", [&](const Fields& s) { l.scenery.push_back(sceneryRow(s)); });
    // A survival level plays its waves one after the other.
    if (f.has("waves") || l.gameMode != Normal)
        f.eachTable("waves", [&](const Fields& w) {
            w.only({"enemies"});
            l.waves.push_back(spawnRows(w));
        });
    return l;
}

}  // namespace

// Parser errors are turned into LevelFileError in the same "file:line: message" form, so a caller
// has one type to catch. The document stays alive until levelRow returns, as the Fields objects
// refer into it.
LevelRow ReadLevelFile(const std::string& path) {
    toml::table doc;
    try {
        doc = toml::parse_file(path);
    } catch (const toml::parse_error& e) {
        throw LevelFileError(path + ":" + std::to_string(e.source().begin.line) + ": " + std::string(e.description()));
    }
    return levelRow(Fields(path, doc, ""));
}

std::vector<LevelRow> ReadLevelFolder(const std::string& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // Looks at the folder itself, not its subfolders, and passes over other extensions; the
    // comparison is case-sensitive, so "a.TOML" is not taken. The error_code forms end the loop on
    // a failure instead of throwing, and the check after the loop reports it.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".toml" && it->is_regular_file(ec)) files.push_back(it->path());
    if (ec) throw LevelFileError(folder + ": cannot read the level files: " + ec.message());
    if (files.empty()) throw LevelFileError(folder + ": no level files (*.toml)");
    // Directory order is unspecified, so the names are sorted as text, not as numbers: "10.toml"
    // comes before "2.toml", while "02.toml" comes before "10.toml".
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    std::vector<LevelRow> rows;
    // The first file that fails throws out of the loop, so a caller gets the whole list or none of
    // it.
    for (const fs::path& p : files) rows.push_back(ReadLevelFile(p.string()));
    return rows;
}

}  // namespace levels
