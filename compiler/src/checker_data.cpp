/*
 * Numbers the DATA items across the whole program and turns RESTORE labels into positions in that
 * numbering. A DataList gathers the statements from all bodies, sorts them by source offset,
 * places the labels, and only then resolves the RESTOREs. The steps cannot be swapped: counting
 * needs source order, and a RESTORE may name a label further down.
 */
#include "checker_data.h"

#include <algorithm>
#include <map>

#include "block_walk.h"
#include "names.h"
#include "spelling.h"

namespace qxc {
namespace {

// A label is placed before the items of the first DATA statement after it.
struct Placed {
    Location where;
    int32_t items_before = 0;
    bool has_data_after = false;
};

// Meant for a single run, since data_text and the lists are appended to and never cleared. It
// holds pointers to statements, so the tree must stay put meanwhile.
class DataList {
public:
    DataList(Program& program, Diagnostics& diagnostics) : program_(program), diagnostics_(diagnostics) {}

    void run() {
        walk(program_.main_body);
        for (auto& proc : program_.procedures) walk(proc->body);
        // Procedures are kept apart from the main body; source order is by place.
        std::sort(marks_.begin(), marks_.end(),
                  [](const Stmt* a, const Stmt* b) { return a->where.offset < b->where.offset; });
        place_labels();
        for (RestoreStmt* r : restores_) resolve(*r);
    }

private:
    void walk(Block& block) {
        for_each_statement(block, [&](Stmt& stmt) {
            switch (stmt.kind) {
                case StmtKind::Data:
                case StmtKind::Label: marks_.push_back(&stmt); break;
                // READ and RESTORE set uses_data; DATA alone does not.
                case StmtKind::Read: program_.uses_data = true; break;
                case StmtKind::Restore:
                    program_.uses_data = true;
                    restores_.push_back(&stmt.as<RestoreStmt>());
                    break;
                default: break;
            }
        });
    }

    void place_labels() {
        int32_t count = 0;
        std::vector<Placed*> waiting;  // labels no DATA has followed yet
        for (Stmt* s : marks_) {
            if (s->kind == StmtKind::Label) {
                const std::string& name = s->as<LabelStmt>().name;
                auto [it, fresh] = labels_.emplace(fold_case(name), Placed{s->where});
                // The first definition wins. A duplicate is reported and skipped, so it neither
                // moves the label nor waits for DATA.
                if (!fresh) {
                    diagnostics_.error_with_note(s->where, "the label '" + name + "' is already defined",
                                                 it->second.where, "the first definition is here",
                                                 static_cast<uint32_t>(name.size()));
                    continue;
                }
                names_.push_back(name);
                // A pointer into the map is kept across later insertions, which is sound because
                // std::map never moves its nodes.
                waiting.push_back(&it->second);
                continue;
            }
            for (Placed* p : waiting) {
                // With DATA 1,2 then L: then DATA 3, count is 2 when L is placed, so RESTORE L
                // skips two items of "1,2,3".
                p->items_before = count;
                p->has_data_after = true;
            }
            waiting.clear();
            // A nonzero count means an earlier statement was joined, even one with empty text, so
            // the separators stay in step with the count.
            if (count > 0) program_.data_text += ',';
            const std::string& items = s->as<DataStmt>().items;
            program_.data_text += items;
            // One more than the commas: "1,2,3" adds 3, and empty text adds 1.
            count += 1 + static_cast<int32_t>(std::count(items.begin(), items.end(), ','));
        }
    }

    void resolve(RestoreStmt& r) {
        // Without a label, items_before keeps the value it has.
        if (r.label.empty()) return;
        uint32_t length = static_cast<uint32_t>(r.label.size());
        auto it = labels_.find(fold_case(r.label));
        if (it == labels_.end()) {
            // Suggestions come from names_, which holds the labels as written and not in folded
            // form.
            std::string guess = closest_name(r.label, names_);
            diagnostics_.error(r.label_where,
                               "RESTORE to '" + r.label + "', a label that does not exist" +
                                   (guess.empty() ? "; put " + r.label + ": on the line before the DATA to read next"
                                                  : "; did you mean '" + guess + "'?"),
                               length);
            return;
        }
        // Without this test, a label after the last DATA would keep items_before at 0 and send
        // RESTORE silently to the start of the list.
        if (!it->second.has_data_after) {
            diagnostics_.error_with_note(r.label_where, "no DATA follows the label '" + r.label + "', so RESTORE has nothing to read from",
                                         it->second.where, "the label is here", length);
            return;
        }
        r.items_before = it->second.items_before;
    }

    Program& program_;
    Diagnostics& diagnostics_;
    std::vector<Stmt*> marks_;     // DATA statements and labels
    std::vector<RestoreStmt*> restores_;
    std::map<std::string, Placed> labels_;
    std::vector<std::string> names_;
};

}  // namespace

void check_data_list(Program& program, Diagnostics& diagnostics) { DataList(program, diagnostics).run(); }

}  // namespace qxc
