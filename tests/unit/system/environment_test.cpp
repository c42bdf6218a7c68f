// Environ$ and setting variables. Lookups run against a fixture vector;
// every case that sets a variable runs in a fresh child process, because the
// runtime's copy of the environment, once made, lasts for the process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "rtlib/command_line.h"
#include "rtlib/core.h"
#include "support/child_process.h"

namespace {

std::string text_of(StrView v) { return std::string(v.data, static_cast<size_t>(v.length)); }
StrView view(const std::string& s) { return StrView{s.data(), static_cast<int32_t>(s.size())}; }
std::string lookup(const std::string& name) { return text_of(env_lookup(view(name))); }

// A writable NAME=value vector ending in a null pointer, like the kernel's.
class EnvironmentVector {
public:
    explicit EnvironmentVector(std::vector<std::string> entries) : texts_(std::move(entries)) {
        for (std::string& t : texts_) slots_.push_back(t.data());
        slots_.push_back(nullptr);
    }
    char** slots() { return slots_.data(); }
    const std::string& text(size_t i) const { return texts_[i]; }

private:
    std::vector<std::string> texts_;
    std::vector<char*> slots_;
};

const std::vector<std::string> kEntries = {
    "USERNAME=bob", "USER=alice", "NOEQUALS", "A=B=C", "EMPTY=", "DUP=first", "DUP=second",
};

size_t entry_count() {
    size_t n = 0;
    while (env_vector[n] != nullptr) ++n;
    return n;
}

// Runs body in a child whose environment vector is kEntries; the child's
// output is what body returns.
std::string in_child(const std::function<std::string(EnvironmentVector&)>& body) {
    auto result = rt_test::run_in_child([&] {
        // An exception must not escape into the forked copy of the test runner.
        try {
            EnvironmentVector env(kEntries);
            env_vector = env.slots();
            std::string out = body(env);
            return write(1, out.data(), out.size()) == static_cast<ssize_t>(out.size()) ? 0 : 1;
        } catch (...) {
            return 2;
        }
    });
    EXPECT_EQ(result.exit_status, 0);
    return result.output;
}

TEST(EnvLookup, MatchesWholeNamesCaseSensitivelyFirstEntryWins) {
    EnvironmentVector env(kEntries);
    char** saved = env_vector;
    env_vector = env.slots();
    struct Case {
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {"USER", "alice"}, {"user", ""},   {"US", ""},         {"USERNAME", "bob"},
        {"A", "B=C"},      {"EMPTY", ""},  {"NOEQUALS", ""},   {"DUP", "first"},
        {"MISSING", ""},   {"", ""},       {"USER=alice", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lookup(c.name), c.value);
    }
    env_vector = saved;
}

TEST(EnvLookup, ResultIsATemporaryNotTheEntryItself) {
    EnvironmentVector env(kEntries);
    char** saved = env_vector;
    env_vector = env.slots();
    StrView value = env_lookup(view("USER"));
    EXPECT_EQ(value.data[value.length], '\0');
    EXPECT_NE(value.data, env.text(1).data() + 5);
    env_vector = saved;
}

TEST(EnvSet, AppendsOnceThenReplacesTheSameSlot) {
    std::string out = in_child([](EnvironmentVector&) {
        size_t before = entry_count();
        std::string demo1 = "DEMO=1", demo2 = "DEMO=2";
        env_set(view(demo1));
        std::string r = lookup("DEMO") + " " + std::to_string(entry_count() - before);
        env_set(view(demo2));
        r += " " + lookup("DEMO") + " " + std::to_string(entry_count() - before);
        // The entries that were there keep their values.
        r += " " + lookup("USER") + " " + lookup("A");
        return r;
    });
    EXPECT_EQ(out, "1 1 2 1 alice B=C");
}

TEST(EnvSet, SeparatorAndValueForms) {
    struct Case {
        std::vector<std::string> texts;  // set in this order
        const char* value;               // DEMO afterwards
        const char* entry;               // the entry text in the vector
    };
    const Case cases[] = {
        {{"DEMO 3"}, "3", "DEMO=3"},
        {{"DEMO"}, "", "DEMO="},
        {{"DEMO=", "DEMO=4"}, "4", "DEMO=4"},
        {{"DEMO", "DEMO 5"}, "5", "DEMO=5"},
        {{"DEMO a b=c"}, "a b=c", "DEMO=a b=c"},  // only the first separator counts
        {{"DEMO=x y"}, "x y", "DEMO=x y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.front());
        std::string out = in_child([&](EnvironmentVector&) {
            size_t before = entry_count();
            for (const std::string& t : c.texts) env_set(view(t));
            std::string r = lookup("DEMO") + "|" + std::to_string(entry_count() - before);
            for (char** slot = env_vector; *slot != nullptr; ++slot) {
                if (std::string(*slot).rfind("DEMO=", 0) == 0) r += "|" + std::string(*slot);
            }
            return r;
        });
        EXPECT_EQ(out, std::string(c.value) + "|1|" + c.entry);
    }
}

TEST(EnvSet, ReadsOnlyTheGivenLengthAndLeavesTheCallersTextAlone) {
    std::string out = in_child([](EnvironmentVector&) {
        std::string text = "DEMO 7xyz";
        env_set(StrView{text.data(), 6});
        std::string longer = "ABCDEF=1";
        env_set(StrView{longer.data(), 3});  // no separator within 3 bytes: ABC=
        return lookup("DEMO") + "|" + text + "|" + std::to_string(lookup("ABC").size()) + "|" +
               std::to_string(lookup("ABCDEF").size());
    });
    EXPECT_EQ(out, "7|DEMO 7xyz|0|0");
}

TEST(EnvSet, ReplacingAKernelEntryExchangesOnlyItsPointer) {
    std::string out = in_child([](EnvironmentVector& env) {
        char** kernel_vector = env_vector;
        std::string text = "USER=carol";
        env_set(view(text));
        return lookup("USER") + "|" + env.text(1) + "|" + (env_vector == kernel_vector ? "same" : "moved");
    });
    EXPECT_EQ(out, "carol|USER=alice|same");
}

TEST(EnvSet, ReplacingAVariableGivesBackTheTextItReplaces) {
    // Each text takes a heap block of its own: kept, they would fill the
    // heap's 32768 blocks long before the last one.
    constexpr int kTimes = 40000;
    std::string out = in_child([](EnvironmentVector& env) {
        for (int i = 0; i < kTimes; ++i) {
            std::string text = "COUNTER=" + std::to_string(i);
            env_set(view(text));
            std::string user = "USER=u" + std::to_string(i);
            env_set(view(user));  // first a kernel entry, then one of the runtime's
        }
        return lookup("COUNTER") + "|" + lookup("USER") + "|" + env.text(1);
    });
    EXPECT_EQ(out, std::to_string(kTimes - 1) + "|u" + std::to_string(kTimes - 1) + "|USER=alice");
}

TEST(EnvSet, ManyAdditionsKeepEveryEntry) {
    constexpr int kAdded = 300;  // far past the 32 slots of the copy's first block
    std::string out = in_child([](EnvironmentVector&) {
        size_t before = entry_count();
        for (int i = 0; i < kAdded; ++i) {
            std::string text = "VAR" + std::to_string(i) + "=value" + std::to_string(i * 7);
            env_set(view(text));
        }
        std::string bad;
        int lost = 0;
        for (int i = 0; i < kAdded; ++i) {
            if (lookup("VAR" + std::to_string(i)) != "value" + std::to_string(i * 7) && ++lost <= 3) {
                bad += " VAR" + std::to_string(i);
            }
        }
        if (lost > 0) bad += " (" + std::to_string(lost) + " lost)";
        for (const std::string& e : kEntries) {
            size_t eq = e.find('=');
            if (eq == std::string::npos) continue;
            std::string name = e.substr(0, eq);
            if (name != "DUP" && lookup(name) != e.substr(eq + 1)) bad += " " + name;
        }
        // The kernel's order is kept, the new entries follow in order.
        for (size_t i = 0; i < kEntries.size(); ++i) {
            if (kEntries[i] != env_vector[i]) bad += " order" + std::to_string(i);
        }
        const char* last = env_vector[before + kAdded - 1];
        if (last == nullptr || std::string(last) != "VAR299=value2093") bad += " last";
        return std::to_string(entry_count() - before) + bad;
    });
    EXPECT_EQ(out, std::to_string(kAdded));
}

}  // namespace
