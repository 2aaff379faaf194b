// Pick channel: the item selection in server mode opens the gallery selection dialog on the
// channels; the picked channel shows by its path and opens in the list, whose other items stay.
#include "HostFixture.h"

#include "controls/Form.h"

namespace host_test {
namespace {

using ::testing::HasSubstr;

// The key of "/Channels/News/Local News" in the sample site, as the dump in the first test
// confirms.
const std::string kLocalNews = "{0984DBA3-A83A-53FF-A1D4-5793D6DA7863}";

TEST_F(HostFixture, a_picked_channel_shows_by_its_path_and_opens_in_the_list_with_all_its_items) {
    EXPECT_EQ(Run("dump channel\n"), "> dump channel\npicked channel: (none)\n");
    const std::string out = Run("pick \"/Channels/News/Local News\"\ndump channel\n");
    EXPECT_THAT(out, HasSubstr("picked channel: /Channels/News/Local News [" + kLocalNews + "]\n"));
    // The pick opened one modal form; neither dump opened any.
    EXPECT_EQ(m_driver.ModalForms().size(), 1u);
    EXPECT_EQ(Host().List().CurrentContainerKey(), kLocalNews);
    Run("pick /Channels/News\n");
    EXPECT_EQ(Host().List().CurrentContainerKey(), kNews);
    EXPECT_TRUE(Host().ListModel().Find(kQuarterlyResults)) << "postings show beside the channels the dialog offered";
    EXPECT_TRUE(m_driver.ErrorDialogs().empty());
}

// The list is moved on to Archive after News was picked, so the two values differ and the test can
// tell that cancelling changed neither of them.
TEST_F(HostFixture, cancelling_the_gallery_selection_keeps_the_picked_channel_and_the_list) {
    Run("pick /Channels/News\nexpand /Channels\nclick /Channels/Archive\n");
    // The answer has to be queued first, because PickChannel does not return until its dialog is
    // done.
    m_driver.QueueModal([](controls::Form& form) { form.UserPressEscape(); });
    Host().PickChannel();
    EXPECT_EQ(Host().Channels().Picked(), kNews);
    EXPECT_EQ(Host().List().CurrentContainerKey(), kArchive);
}

TEST_F(HostFixture, only_channels_can_be_picked) {
    for (const char* path : {"\"/Channels/News/Quarterly Results\"", "/Templates"}) {
        SCOPED_TRACE(path);
        std::istringstream script(std::string("pick ") + path + "\n");
        // Cleared for each path, so the message for the posting cannot satisfy the check for
        // Templates.
        m_out.str("");
        EXPECT_EQ(m_runner->Run(script), 1);
        EXPECT_THAT(m_out.str(), HasSubstr("cannot be picked as a channel\n"));
    }
    EXPECT_EQ(Host().Channels().Picked(), "");
}

}  // namespace
}  // namespace host_test
