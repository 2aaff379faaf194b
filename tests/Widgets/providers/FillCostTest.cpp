// What a fill costs the server: the number of node fetches grows with the number of children
// and no faster.
#include "GeneratedSite.h"
#include "ServerFixture.h"
#include "WidgetHarness.h"

#include "providers/CPopulateQuorvaneObjects.h"

namespace providers_test {

namespace {
using outside::Operation;

class FillCostTest : public ServerFixture {
protected:
    // Node fetches of one branch fill of the root channel, in a tree or in a list.
    int64_t TreeFillFetches(int children) {
        OpenSite(generated::SiteWithPostings(children));
        Wiring wiring;
        auto provider = com::Make<Panelkit::CPopulateQuorvaneObjects>();
        provider->Init(Session(), Server(), false);
        auto tree = MakeTree(wiring, com::Make<NamingDisplay>(KeyNames()), provider, Session(), Server());
        tree->Add(generated::Channel);
        m_content->Calls().Clear();
        tree->PopulateItems(generated::Channel);
        EXPECT_EQ(static_cast<int>(ChildKeys(tree, generated::Channel).size()), children);
        return Calls(Operation::GetNodeByGuid);
    }
    int64_t ListFillFetches(int children) {
        OpenSite(generated::SiteWithPostings(children));
        Wiring wiring;
        auto provider = com::Make<Panelkit::CPopulateQuorvaneObjects>();
        provider->Init(Session(), Server(), false);
        auto list = MakeList(wiring, com::Make<NamingDisplay>(KeyNames()), provider, Session(), Server());
        m_content->Calls().Clear();
        list->PopulateItems(generated::Channel);
        EXPECT_EQ(list->Count(), children);
        return Calls(Operation::GetNodeByGuid);
    }
};
}  // namespace

// Count fetches the container once; per child, Item fetches container and child, the usable
// test the child, and the tree's parent test fetches it twice (the second time fresh).
TEST_F(FillCostTest, a_tree_fill_of_n_children_costs_one_plus_five_n_fetches) {
    for (int n : {1, 10, 50}) EXPECT_EQ(TreeFillFetches(n), 1 + 5 * n) << n << " children";
}

// The list reads Item twice per shown key and asks no parent test.
TEST_F(FillCostTest, a_list_fill_of_n_children_costs_one_plus_five_n_fetches) {
    for (int n : {1, 10, 50}) EXPECT_EQ(ListFillFetches(n), 1 + 5 * n) << n << " children";
}

}  // namespace providers_test
