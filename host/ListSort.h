#pragma once
// The host's sort object of the container list. The list sorts its text columns itself; the
// "Last modified" column shows dates as display text, so this object orders the rows by the
// server's dates instead, oldest first, and newest first when asked again right after.

#include "contracts/IListViewSort.h"
#include "contracts/IQVListview.h"

#include "interfaces/Server.h"

namespace deskhost {

class ListSort final : public com::Object<ListSort, Panelkit::IListViewSort> {
public:
    explicit ListSort(com::Ptr<ox::Server> server) : m_server(std::move(server)) {}

    // The list whose rows are ordered; the list releases this object in UnInit, so it is not held.
    void SetList(Panelkit::IQVListview* list) { m_list = list; }

    void DoListViewSort(const std::string& strColumnHeader, com::Ptr<com::Collection>& pColSortedListitems) override;
    std::string GetDefaultSort() override;

    static const com::DispatchTable<ListSort>& Members();

private:
    com::Ptr<ox::Server> m_server;
    Panelkit::IQVListview* m_list = nullptr;
    bool m_lastWasOldestFirst = false;  // the previous request sorted by date, oldest first
};

}  // namespace deskhost
