// Random runs of adds, removals (single points, whole blocks, a surface's
// every point, every few points), moves to another block and lines, done once
// in safe mode with a roomy cache and again with bulk writes around some of
// the steps and a cache of 2, 3, 4 or many slots: each run's file closes and
// opens again, holding the same points, positions, surfaces and lines, and
// the points an independent tally says were kept.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "database/points/bulk_bucket_writes.h"
#include "database/points/point_database.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "platform/ui/modal_answers.h"
#include "point_cache.h"
#include "point_database_fixture.h"

namespace {

// A plan drawn from a seed is a list of blocks and steps that Run plays through the database
// calls, tallying the names that should remain. Read turns the database into a Dump keyed by point
// name, which Run takes before the last close and after the reopening. Check plays the plan first
// in safe mode and then with each bulk cache size, and returns the differences as text, empty when
// there are none. When that text is not empty, Shrink calls Check again and again to find a
// smaller failing plan, which Describe prints. The database and its cache are reached through free
// functions, so runs follow one another and each starts by closing what is open.
enum class Kind { Add, RemoveOne, RemoveBlock, ClearSurface, RemoveEvery, Move, Lines, Reopen };

// The field order matters: Describe prints a brace initialiser in this order, so a printed step
// can be pasted back as a Step.
struct Step {
    Kind kind = Kind::Add;
    bool bulk = false;
    int block = 0;           // Add, RemoveBlock, Move: which of the run's blocks
    int count = 0;           // Add: points; Lines: lines; RemoveEvery: the step
    int surface = 1;         // Add, ClearSurface
    std::uint32_t pick = 0;  // RemoveOne, Move, RemoveEvery, Lines: the seed of the choice
};

struct Plan {
    std::vector<std::pair<double, double>> blocks;  // centres
    std::vector<Step> steps;
};

// A point as a run leaves it, its lines by partner name.
struct Kept {
    double y = 0, x = 0, z = 0;
    unsigned surface = 0;
    std::set<std::string> own;  // partner + feature bit
    std::set<std::string> shadows;
    // Coordinates are compared bit by bit, not by value: 0.0 and -0.0 differ, and a rounding in
    // the last bit shows. Comparing two Dumps comes down to this operator for each name.
    bool operator==(const Kept& o) const {
        return std::memcmp(&y, &o.y, sizeof y) == 0 && std::memcmp(&x, &o.x, sizeof x) == 0 &&
               std::memcmp(&z, &o.z, sizeof z) == 0 && surface == o.surface && own == o.own &&
               shadows == o.shadows;
    }
};
using Dump = std::map<std::string, Kept>;

std::string Describe(const Step& s) {
    // Indexed by the value of the kind, so the names must stay in the order of the enumerators in
    // Kind.
    static const char* names[] = {"Add",         "RemoveOne", "RemoveBlock", "ClearSurface",
                                  "RemoveEvery", "Move",      "Lines",       "Reopen"};
    std::ostringstream out;
    out << "{Kind::" << names[static_cast<int>(s.kind)] << ", " << (s.bulk ? "true" : "false") << ", "
        << s.block << ", " << s.count << ", " << s.surface << ", " << s.pick << "u}";
    return out.str();
}

Plan MakePlan(std::uint32_t seed) {
    std::mt19937 rng(seed);
    // A plain remainder of the generator's output, which the standard fixes, gives the same plan
    // for a seed with every library; the standard distributions do not promise that. The result
    // runs from 0 to n - 1, and n must be above 0.
    auto below = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    Plan plan;
    // Blocks of a 10000 site (block side 489.9), some next to each other.
    const int blocks = 1 + below(5);
    for (int b = 0; b < blocks; ++b) {
        const int row = below(25), column = below(25);
        // Row 0 has its centre at -1123.4 + 0.5 * 489.9 = -878.45, and row 24 at 10879.15. Two
        // entries may fall on the same cell; the steps still treat them as two blocks, since they
        // go by index.
        plan.blocks.push_back({-1123.4 + (row + 0.5) * 489.9, -1123.4 + (column + 0.5) * 489.9});
    }
    const int steps = 4 + below(24);
    for (int i = 0; i < steps; ++i) {
        Step s;
        s.bulk = below(3) != 0;
        // Pick, block and surface are drawn for every step, also for kinds that do not use them.
        s.pick = rng();
        s.block = below(blocks);
        s.surface = 1 + below(3);
        const int what = below(16);
        if (what < 5) {
            s.kind = Kind::Add;
            // Now and then more than a bucket, so that chains form.
            s.count = below(4) == 0 ? 400 + below(900) : 1 + below(120);
        } else if (what < 7) {
            s.kind = Kind::RemoveOne;
        } else if (what < 8) {
            s.kind = Kind::RemoveBlock;
        } else if (what < 9) {
            s.kind = Kind::ClearSurface;
        } else if (what < 11) {
            s.kind = Kind::RemoveEvery;
            // Run divides by count + 1, so 1 to 4 here means every second to every fifth point,
            // never all of them.
            s.count = 1 + below(4);
        } else if (what < 12) {
            s.kind = Kind::Move;
        } else if (what < 15) {
            s.kind = Kind::Lines;
            s.count = 1 + below(30);
        } else {
            s.kind = Kind::Reopen;
        }
        plan.steps.push_back(s);
    }
    return plan;
}

class GiveBackRandom : public PointDatabaseTest {
protected:
    void SetUp() override {
        PointDatabaseTest::SetUp();
        m_kept = dbfCacheSize();
    }
    void TearDown() override {
        // Closed before the cache is resized, the order Run keeps too. The size found in SetUp is
        // put back because the runs leave their own behind.
        dbfCloseDbase();
        dbfAllocateCache(m_kept);
        PointDatabaseTest::TearDown();
    }

    // The steps remember points by name and look the references up here when they need them, so no
    // reference has to outlive a step that removes or moves points.
    static std::map<std::string, unsigned> Refs() {
        std::map<std::string, unsigned> refs;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            refs[rec.name] = ref;
        return refs;
    }

    static Dump Read() {
        // Names are gathered for the whole database first, because a line may lead to a point the
        // walk reaches later. The second pass can then replace each reference by a name, so the
        // dump does not depend on how a run numbered its points.
        std::map<unsigned, std::string> names;
        std::map<unsigned, SURVCOORD> recs;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
            names[ref] = rec.name;
            recs[ref] = rec;
        }
        Dump dump;
        for (const auto& [ref, r] : recs) {
            Kept k;
            k.y = r.y;
            k.x = r.x;
            k.z = r.z;
            k.surface = r.surface;
            // Bit i of features belongs to own slot i. A feature line to P7 is kept as "P7*", a
            // plain one as "P7", and a reference the walk did not meet as "?" and its number.
            // Being a set, it ignores which slot a line sits in.
            for (int i = 0; i < kOwnLines; ++i)
                if (r.lines[i] != 0)
                    k.own.insert(
                        (names.count(r.lines[i]) ? names[r.lines[i]] : "?" + std::to_string(r.lines[i])) +
                        ((r.features >> i) & 1 ? "*" : ""));
            for (unsigned s : r.shadows)
                if (s != 0)
                    k.shadows.insert(names.count(s) ? names[s] : "?" + std::to_string(s));
            dump[r.name] = k;
        }
        return dump;
    }

    // One run of the plan on a new file with a cache of slots; safe: no bulk
    // writes at all. The tally holds the names the steps left.
    Dump Run(const Plan& plan, unsigned slots, bool safe, const std::string& file,
             std::set<std::string>& tally, std::vector<std::string>& messages) {
        dbfCloseDbase();
        dbfAllocateCache(slots);
        // Messages are collected after the steps, so those of an earlier run must go first.
        uiClearAnswers();
        EXPECT_EQ(dbfMakeDbase(file.c_str(), 5000, 5000, 10000), 1);
        EXPECT_EQ(dbfOpenDbase(file.c_str(), 0), 1);
        dbfSetRawWalk(true);
        // Entries of removed points stay here and in surfaceOf. That does no harm, since serial
        // only rises and a name is never used twice in a run.
        std::map<std::string, int> blockOf;
        std::map<std::string, int> surfaceOf;
        int serial = 0;
        tally.clear();
        for (const Step& s : plan.steps) {
            // Seeded for each step, so its draws do not depend on how many numbers earlier steps
            // used, nor on steps Shrink has taken out.
            std::mt19937 rng(s.pick);
            // The names come in string order, P1, P10, P2, and so in the same order in each run
            // whose tally is the same.
            const auto live = [&] { return std::vector<std::string>(tally.begin(), tally.end()); };
            {
                // Lives to the end of this inner block only, so bulk writing has ended before a
                // Reopen step closes the file.
                std::unique_ptr<CBulkBucketWrites> bulk;
                if (s.bulk && !safe)
                    bulk = std::make_unique<CBulkBucketWrites>();
                switch (s.kind) {
                    case Kind::Add:
                        for (int i = 0; i < s.count; ++i) {
                            // The number rises even when the add is refused, so later points get
                            // the same names and heights in each run. P8 has the height 2.0.
                            const std::string name = "P" + std::to_string(++serial);
                            // The offset runs from -200.0 to 199.9, inside half the block side of
                            // 244.95, so the point stays in its block. The cast to int comes
                            // before the subtraction, which would wrap round in unsigned
                            // arithmetic.
                            const double y =
                                plan.blocks[s.block].first + (static_cast<int>(rng() % 4000) - 2000) * 0.1;
                            const double x =
                                plan.blocks[s.block].second + (static_cast<int>(rng() % 4000) - 2000) * 0.1;
                            SURVCOORD rec;
                            dbfPackStruct(const_cast<char*>(name.c_str()), y, x, serial * 0.25,
                                          static_cast<unsigned short>(s.surface), rec);
                            unsigned ref = 0;
                            if (dbfAddCoord(rec, ref) == 1) {
                                tally.insert(name);
                                blockOf[name] = s.block;
                                surfaceOf[name] = s.surface;
                            }
                        }
                        break;
                    case Kind::RemoveOne:
                    case Kind::Move: {
                        const auto names = live();
                        if (names.empty())
                            break;
                        // With a pick of 10 and four names this takes index 2. The tally, not the
                        // database, offers the choice, so a point the database has lost can be
                        // noticed below.
                        const std::string name = names[s.pick % names.size()];
                        const auto refs = Refs();
                        const auto found = refs.find(name);
                        if (found == refs.end()) {
                            ADD_FAILURE() << name << " is missing before the step";
                            // Dropped from the tally so that later steps do not report the same
                            // loss again.
                            tally.erase(name);
                            break;
                        }
                        if (s.kind == Kind::RemoveOne) {
                            dbfRemCoord(found->second);
                            tally.erase(name);
                        } else {
                            SURVCOORD rec{};
                            dbfGrabCoord(rec, found->second);
                            // A fixed spot near the centre, so points moved to the same block
                            // share a position. The block may be the one the point is in already.
                            rec.y = plan.blocks[s.block].first + 3.5;
                            rec.x = plan.blocks[s.block].second - 7.25;
                            dbfEditCoord(rec, found->second);
                            // A later RemoveBlock goes by this entry and must take the point with
                            // its new block.
                            blockOf[name] = s.block;
                        }
                        break;
                    }
                    case Kind::RemoveBlock:
                    case Kind::ClearSurface:
                    case Kind::RemoveEvery: {
                        const auto goes = [&](const std::string& name) {
                            if (s.kind == Kind::RemoveBlock)
                                return blockOf[name] == s.block;
                            if (s.kind == Kind::ClearSurface)
                                return surfaceOf[name] == s.surface;
                            // With a count of 2 and a pick of 4 this takes P2, P5 and P8, as 2 +
                            // 4, 5 + 4 and 8 + 4 divide by 3. The sum is unsigned, so a large pick
                            // may wrap round, alike in each run.
                            return (std::stoi(name.substr(1)) + s.pick) %
                                       static_cast<unsigned>(s.count + 1) ==
                                   0;
                        };
                        SURVCOORD rec{};
                        unsigned ref = dbfStartCoord(rec, nullptr);
                        while (ref != 0) {
                            const std::string name = rec.name;
                            if (goes(name)) {
                                tally.erase(name);
                                // Removes the point and fetches the next one into rec in a single
                                // call, so the walk never steps on from a reference that has just
                                // been removed.
                                ref = dbfRemCoordGrabNext(ref, rec);
                            } else {
                                ref = dbfNextCoord(rec, ref);
                            }
                        }
                        break;
                    }
                    case Kind::Lines: {
                        const auto names = live();
                        if (names.size() < 2)
                            break;
                        // One lookup serves the whole step, which neither adds nor removes points.
                        const auto refs = Refs();
                        for (int i = 0; i < s.count; ++i) {
                            const std::string& a = names[rng() % names.size()];
                            const std::string& b = names[rng() % names.size()];
                            // A pair that is skipped is not drawn again, so the step may add fewer
                            // lines than its count. It also uses up no number for the feature
                            // flag, so the later draws match between runs only while their tallies
                            // agree.
                            if (a == b || surfaceOf[a] != surfaceOf[b] || !refs.count(a) || !refs.count(b))
                                continue;
                            dbfAddLine(refs.at(a), refs.at(b), static_cast<int>(rng() % 2), 0);
                        }
                        break;
                    }
                    case Kind::Reopen:
                        break;
                }
            }
            // Done outside the switch, after the bulk object is gone; the break below therefore
            // ends the run's steps and not just the switch.
            if (s.kind == Kind::Reopen) {
                dbfCloseDbase();
                if (dbfOpenDbase(file.c_str(), 0) != 1) {
                    ADD_FAILURE() << "the file no longer opens mid-run";
                    break;
                }
                dbfSetRawWalk(true);
            }
        }
        const Dump before = Read();
        dbfCloseDbase();
        // Read after the close, so that messages it raises are included, and before the records
        // are cleared for the reopening.
        for (const auto& m : uiModalRecords())
            messages.push_back(m.caption + ": " + m.text);
        uiClearAnswers();
        if (dbfOpenDbase(file.c_str(), 0) != 1) {
            for (const auto& m : uiModalRecords())
                messages.push_back("at open: " + m.caption + ": " + m.text);
            messages.push_back("the file no longer opens");
            return {};
        }
        dbfSetRawWalk(true);
        const Dump after = Read();
        if (!(after == before))
            messages.push_back("reopened file differs from what the run left");
        dbfSetRawWalk(false);
        dbfCloseDbase();
        return after;
    }

    // What differs from the reference, empty when nothing.
    std::string Check(const Plan& plan) {
        std::set<std::string> tallyA;
        std::vector<std::string> messagesA;
        const Dump reference = Run(plan, 64u, true, (m_folder / "Safe.dtm").string(), tallyA, messagesA);
        std::ostringstream out;
        for (const auto& m : messagesA)
            out << "safe run: " << m << "\n";
        std::set<std::string> names;
        // The dump's keys against the tally show a point lost or left behind in the safe run
        // itself, which comparing the runs with each other could not.
        for (const auto& [name, k] : reference)
            names.insert(name);
        if (names != tallyA)
            out << "safe run: " << names.size() << " points, the tally " << tallyA.size() << "\n";
        for (const unsigned slots : m_slots) {
            std::set<std::string> tally;
            std::vector<std::string> messages;
            const Dump got =
                Run(plan, slots, false, (m_folder / ("Bulk" + std::to_string(slots) + ".dtm")).string(),
                    tally, messages);
            for (const auto& m : messages)
                out << slots << " slots: " << m << "\n";
            if (messages != messagesA && messages.size() == messagesA.size())
                out << slots << " slots: other messages than the safe run's\n";
            if (!(got == reference)) {
                // One allowance of five names is shared by the three loops, and only real
                // differences use it up: four lost points leave room for one that differs. The
                // line with the two sizes is written regardless.
                int shown = 0;
                for (const auto& [name, k] : reference)
                    if (!got.count(name) && shown++ < 5)
                        out << slots << " slots: lost " << name << "\n";
                for (const auto& [name, k] : got)
                    if (reference.count(name) && !(reference.at(name) == k) && shown++ < 5)
                        out << slots << " slots: " << name << " differs\n";
                for (const auto& [name, k] : got)
                    if (!reference.count(name) && shown++ < 5)
                        out << slots << " slots: extra " << name << "\n";
                out << slots << " slots: " << got.size() << " points, the safe run " << reference.size()
                    << "\n";
            }
        }
        return out.str();
    }

    // The plan cut down while it still fails.
    Plan Shrink(Plan plan) {
        // Passes repeat until one changes nothing, since a step that was needed may become
        // removable once others are gone. Each accepted change drops a step or lowers a count, so
        // this ends. The blocks are left alone, which keeps the steps' block indexes valid.
        for (bool progress = true; progress;) {
            progress = false;
            for (std::size_t i = 0; i < plan.steps.size(); ++i) {
                Plan fewer = plan;
                fewer.steps.erase(fewer.steps.begin() + static_cast<long>(i));
                // Any difference counts as failing, not just the one first found. Each trial costs
                // a full Check, with a safe run and one for each cache size.
                if (!Check(fewer).empty()) {
                    plan = fewer;
                    progress = true;
                    // The next step has moved into this place. At 0 the unsigned index wraps round
                    // and the loop's increment brings it back to 0.
                    --i;
                    continue;
                }
                if (plan.steps[i].kind == Kind::Add && plan.steps[i].count > 1) {
                    // Half is tried first, then one less: 100 becomes 50, or 99 if 50 no longer
                    // fails. At most one cut is taken in a pass; the next pass goes on from there.
                    for (int c : {plan.steps[i].count / 2, plan.steps[i].count - 1}) {
                        Plan smaller = plan;
                        smaller.steps[i].count = c;
                        if (c >= 1 && !Check(smaller).empty()) {
                            plan = smaller;
                            progress = true;
                            break;
                        }
                    }
                }
            }
        }
        return plan;
    }

    unsigned m_kept = 0;
    // The two smallest sizes force buckets out of the cache often; the last equals the safe run's
    // size, so there only the bulk writes differ.
    std::vector<unsigned> m_slots{2u, 3u, 4u, 64u};
};

TEST_F(GiveBackRandom, BulkRunsOfRandomStepsLeaveTheFileTheSafeRunLeaves) {
    int failures = 0;
    // Stops after three failing seeds, as shrinking each one repeats the runs many times.
    for (unsigned seed = 1; seed <= 12 && failures < 3; ++seed) {
        const Plan plan = MakePlan(seed);
        const std::string found = Check(plan);
        if (found.empty())
            continue;
        ++failures;
        std::ostringstream steps;
        const Plan shrunk = Shrink(plan);
        steps << "blocks:";
        for (const auto& [y, x] : shrunk.blocks)
            steps << " {" << y << ", " << x << "}";
        steps << "\n";
        for (const Step& s : shrunk.steps)
            steps << "  " << Describe(s) << ",\n";
        // Check runs once more on the shrunk plan, whose differences may not be those of the full
        // plan printed above them.
        ADD_FAILURE() << "seed " << seed << ":\n" << found << "shrunk:\n" << steps.str() << Check(shrunk);
    }
}

}  // namespace
