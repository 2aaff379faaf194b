// What the person set up in the container list (column widths, the sort) is there again in the
// next run; stored values that cannot be read give their defaults and lose nothing else.
#include "HostFixture.h"

#include "hostframe/SettingsFile.h"

namespace host_test {
namespace {

// The list's dump, after whatever the lines before it printed.
std::string ListDump(const std::string& out) { return out.substr(out.find("> dump list")); }

std::vector<float> ColumnWidths(deskhost::DeskHost& host) {
    std::vector<float> widths;
    for (const com::Ptr<controls::ColumnHeader>& column : host.ListModel().Columns()) widths.push_back(column->Width());
    return widths;
}

TEST_F(HostFixture, the_lists_column_widths_and_sort_come_back_in_the_next_run) {
    const std::string showNews = "expand /Channels\nclick /Channels/News\n";
    const std::string byName = ListDump(Run(showNews + "dump list\n"));
    // Each row sorts starting from what the previous run left.
    const struct {
        std::string clicks;
        bool ordersOtherThanByName;
    } sorts[] = {
        {"sort Last modified\nsort Last modified\n", true},  // newest first, by the sort object
        {"sort Workflow state\nsort Workflow state\n", true},  // descending, by the list itself
        {"sort Name\n", false},
    };
    float width = 2000;
    for (const auto& sort : sorts) {
        SCOPED_TRACE(sort.clicks);
        Run(sort.clicks);
        Host().ListModel().Columns()[1]->SetWidth(width += 15);  // as dragging the header's edge does
        const std::string shown = Run("dump list\n");
        EXPECT_EQ(shown != byName, sort.ordersOtherThanByName);
        const std::vector<float> widths = ColumnWidths(Host());
        Reopen();
        EXPECT_EQ(ListDump(Run(showNews + "dump list\n")), shown);
        EXPECT_EQ(ColumnWidths(Host()), widths);
    }
}

TEST_F(HostFixture, kept_list_values_that_cannot_be_read_give_their_defaults_alone) {
    m_runner.reset();
    m_host.reset();
    {
        const auto settings = outside::SettingsFile::Open(Options().settings);
        settings->SetItem("ListColumnWidth1", "wide");
        settings->SetItem("ListColumnWidth2", -5);
        settings->SetItem("ListColumnWidth3", com::Variant::Null());
        settings->SetItem("ListColumnWidth4", 3015);
        settings->SetItem("ListSortColumn", "Colour");
        settings->SetItem("ListSortDescending", "maybe");
    }
    Open();
    EXPECT_EQ(ColumnWidths(Host()), (std::vector<float>{2700, 1300, 1700, 3015}));
    const std::string shown = ListDump(Run("expand /Channels\nclick /Channels/News\ndump list\n"));
    Run("sort Name\nsort Name\n");  // descending, then ascending again: the list was sorted by name
    EXPECT_EQ(Run("dump list\n"), shown);
    EXPECT_TRUE(m_driver.ErrorDialogs().empty());
    Reopen();
    const auto settings = outside::SettingsFile::Open(Options().settings);
    EXPECT_EQ(settings->Item("ListColumnWidth1").ToLong(), 2700) << "a sound value replaces the bad one";
    EXPECT_EQ(settings->Item("ListSortColumn").ToString(), "Name");
    EXPECT_FALSE(settings->Item("ListSortDescending").ToBool());
}

}  // namespace
}  // namespace host_test
