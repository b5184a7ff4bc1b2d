// The area words as their command rows run them, with queued answers: the
// range dialog, the further details each process asks for, the run over the
// five-section road, and nothing stored when any answer refuses.

#include "range_run_fixture.h"
#include "roads/road_earthworks.h"

// Each test queues the answers, calls the word directly and then looks at what it left behind: the
// dialogs recorded on the way and the area state stored at the five stations.
class AreaWords : public tRangeRunTest {
protected:
    // Of the message boxes only the overwrite question is taken, and by its text, since its
    // caption does not say which layer is meant. Other boxes stay out of the comparison.
    static std::vector<std::string> Dialogs() {
        std::vector<std::string> captions;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "Dialog" || (r.kind == "MessageBox" && r.caption == "Overwrite"))
                captions.push_back(r.kind == "Dialog" ? r.caption : r.text);
        return captions;
    }
    // Read from the stored records and not from the engine, so a state shows only if the run
    // stored it.
    static std::vector<int> States() {
        dbfRoadOpen();
        std::vector<int> states;
        for (const tRunStation& s : kRunRoad)
            states.push_back(Record(s.chainage).areaIndicator);
        return states;
    }
};

TEST_F(AreaWords, EachWordAsksItsDetailsAndRunsOnlyWhenAllAreAccepted) {
    const std::string range = "Chainage Range";
    const std::vector<int> untouched(5, kSectionNever);
    const struct {
        const char* name;
        // A plain function pointer, so the template step, which takes an argument, is wrapped in a
        // lambda that captures nothing.
        void (*word)();
        // Dialog results in the order asked, each with an optional script that types into a
        // control.
        std::vector<std::pair<int, const char*>> answers;
        // Adding a template asks its details before the range, unlike the other words here, so
        // cancelling there shows one caption and no range.
        std::vector<std::string> dialogs;
        std::vector<int> states;
    } cases[] = {
        {"set batters", roadAreaVolSetBatters, {{IDOK, ""}, {IDOK, ""}}, {range, "Batter Details"},
         std::vector<int>(5, kSectionBatters)},
        {"set batters refused", roadAreaVolSetBatters, {{IDOK, ""}, {IDCANCEL, ""}}, {range, "Batter Details"},
         untouched},
        {"range cancelled", roadAreaVolSetBatters, {{IDCANCEL, ""}}, {range}, untouched},
        {"dump area", roadAreaVolDumpArea, {{IDOK, ""}, {IDYES, ""}}, {range, "OK to overwrite layer 1"},
         std::vector<int>(5, kSectionDump)},
        {"dump area kept", roadAreaVolDumpArea, {{IDOK, ""}, {IDNO, ""}}, {range, "OK to overwrite layer 1"},
         untouched},
        // Only the ditch at 40 holds a pond under 99.5.
        {"dam area",
         roadAreaVolDamArea,
         {{IDOK, "type 1019 40"}, {IDOK, "type 1014 99.5"}, {IDYES, ""}},
         {range, "Dam Details", "OK to overwrite layer 2"},
         {0, 0, 0, 0, kSectionDam}},
        {"connect extremities", roadAreaVolConnectExtremities, {{IDOK, ""}}, {range},
         std::vector<int>(5, kSectionConnect)},
        {"add template", roadAreaVolAddTemplate, {{IDOK, ""}, {IDOK, ""}}, {"Add Template Details", range},
         std::vector<int>(5, kSectionTemplate)},
        {"add template cancelled", roadAreaVolAddTemplate, {{IDCANCEL, ""}}, {"Add Template Details"}, untouched},
        {"recalculate", roadAreaVolRecalculate, {{IDOK, ""}}, {range}, std::vector<int>(5, kSectionBatters)},
        {"recalculate areas", roadAreaVolRecalculateAreas, {{IDOK, ""}}, {range},
         std::vector<int>(5, kSectionAreas)},
        {"apply template", [] { roadApplyTemplateStep(1); }, {{IDOK, ""}}, {range}, std::vector<int>(5, kSectionTemplate)},
        {"optimisation refused", roadAreaVolAutomaticOptimize, {{IDOK, ""}, {IDCANCEL, ""}},
         {range, "Optimisation Details"}, untouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeRoad("0,40");
        uiClearAnswers();
        for (const auto& [result, script] : c.answers)
            uiQueueAnswer(result, script);
        // Needed only when the run starts. After a refusal it stays queued, where it would accept
        // a dialog wrongly shown next and so bring that one into the captions.
        uiQueueAnswer(IDOK);  // the report's destinations
        c.word();
        std::vector<std::string> dialogs = Dialogs();
        // The report's destinations come only with a run.
        if (!dialogs.empty() && dialogs.back() == "Print Manager")
            dialogs.pop_back();
        EXPECT_EQ(dialogs, c.dialogs);
        EXPECT_EQ(States(), c.states);
        EXPECT_EQ(dbfRoadGetBusyFlag(), 0);
        // The engine is released so that the next word does not start with this one's settings.
        dbfKillCurrentClass();
    }
}

TEST_F(AreaWords, TheTemplatesRangeAsksNoFurtherStepAnEarlierWordLeft) {
    MakeRoad("0,40");
    uiClearAnswers();
    for (const int answer : {IDOK, IDYES, IDOK})
        uiQueueAnswer(answer);
    roadAreaVolDumpArea();
    // Fatal, since the second half means something only if the dump run asked its question and
    // finished.
    ASSERT_EQ(States(), std::vector<int>(5, kSectionDump));
    // The same engine goes on with the templates.
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    roadApplyTemplateStep(1);
    for (const ModalRecord& r : uiModalRecords())
        EXPECT_NE(r.caption, "Overwrite") << r.text;
    EXPECT_EQ(States(), std::vector<int>(5, kSectionTemplate));
}

TEST_F(AreaWords, AutomaticOptimisationEndsManualOptimisationsFollowing) {
    MakeRoad("0,40");
    // Manual optimisation's engine, its plan following the section.
    Engine(kAreaVolManualOptimise);
    // Set after the engine is made, because making it resets the area settings.
    roadModules().areaVol.follow = 1;
    uiClearAnswers();
    // Cancelling at the range is enough: following ends even though no run takes place.
    uiQueueAnswer(IDCANCEL);
    roadAreaVolAutomaticOptimize();
    EXPECT_EQ(roadModules().areaVol.follow, 0);
}

TEST_F(AreaWords, TheReserveIsOnlyForManualOptimisation) {
    MakeRoad("0,40");
    uiClearAnswers();
    // Without that engine the word shows its message and opens no dialog.
    roadAreaVolRoadReserves();
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Function only available during Manual Optimise");
    // With manual optimisation's engine the reserve dialog is shown.
    Engine(kAreaVolManualOptimise);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1304 -12.5");
    roadAreaVolRoadReserves();
    char reserve[128] = {};
    coreGetJobDefault("Areas", "Reserve", "", reserve, sizeof reserve);
    // The typed value lands in the second of six fields and is written with three decimals; the
    // other five are kept as the dialog had them.
    EXPECT_STREQ(reserve, "0.000,-12.500,20.000,100.000,-20.000,20.000");
    coreDeleteJobItem("Areas", "Reserve");
}
