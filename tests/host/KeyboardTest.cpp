// deskhost from the keyboard: the selection keys move the list as clicks do, Delete and F5 run
// their commands, the menu key opens the menu of the selected node, typing finds by name.
#include "SmallSiteFixture.h"

namespace host_test {
namespace {

using ::testing::HasSubstr;

class RecordingPresenter final : public deskhost::MenuPresenter {
public:
    void ShowMenu(const deskhost::MenuState& state) override { keys.push_back(state.key); }
    bool ConfirmDelete(const std::string& name) override {
        asked.push_back(name);
        return answer;
    }
    std::vector<std::string> keys;
    std::vector<std::string> asked;  // the names deletes asked about
    bool answer = true;
};

TEST_F(SmallSiteFixture, arrow_keys_in_the_tree_show_each_selected_container_in_the_list) {
    Run("expand /Channels\nclick /Channels\nkey tree Right\nkey tree Right\n");  // opened, then into Bin
    EXPECT_EQ(Host().List().CurrentContainerKey(), kBin);
    Run("key tree Down\n");
    EXPECT_EQ(Host().List().CurrentContainerKey(), kSport);
    Run("key tree Left\n");
    EXPECT_EQ(Host().List().CurrentContainerKey(), kSmallChannels) << "Sport is closed: Left goes to its parent";
    Run("key tree End\n");
    EXPECT_EQ(Host().List().CurrentContainerKey(), Host().TreeModel().VisibleNodes().back()->Key());
    EXPECT_TRUE(m_driver.ErrorDialogs().empty());
}

TEST_F(SmallSiteFixture, delete_f5_the_menu_key_and_typing_act_on_the_selection) {
    RecordingPresenter presenter;
    Host().SetMenuPresenter(&presenter);
    const std::string out = Run("expand /Channels\nclick /Channels/Sport\nkey list Down\nkey list Menu\n"
                                "type list tr\nkey list Delete\nkey tree F5\n");
    EXPECT_EQ(presenter.keys, std::vector{kTransfers}) << "Down from the first item, Match Report";
    EXPECT_EQ(Events().front(), Event("Deleted", LinkPath(kSport, kTransfers)));
    EXPECT_FALSE(Host().ListModel().Find(kTransfers));
    EXPECT_THAT(out, Not(HasSubstr("error:")));
    presenter.answer = false;
    const std::size_t events = Events().size();
    Run("key tree Delete\n");  // Sport, selected in the tree: the person says No
    EXPECT_EQ(Host().Content().Server()->GetNodeByGuid(kSport, true)->ParentGuid(), kSmallChannels);
    EXPECT_EQ(Events().size(), events);
    presenter.answer = true;
    Run("key tree Delete\n");
    EXPECT_EQ(Host().Content().Server()->GetNodeByGuid(kSport, true)->ParentGuid(), kBin);
    EXPECT_EQ(presenter.asked, (std::vector<std::string>{"Transfers", "Sport", "Sport"}));
    Host().SetMenuPresenter(nullptr);
}

TEST_F(SmallSiteFixture, keys_and_shifts_the_script_does_not_know_are_refused) {
    for (const char* line : {"key tree Tab", "key list Down alt", "key both Down", "type nowhere x"}) {
        std::istringstream script(std::string(line) + "\n");
        m_out.str("");
        EXPECT_EQ(m_runner->Run(script), 1) << line;
    }
}

}  // namespace
}  // namespace host_test
