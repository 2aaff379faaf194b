#pragma once
// Recording display objects. The tree display names each node from a table (its key when the
// table has none) and gives every node the "folder" icon; it fails the test when asked about a
// node without a key, since the key is what identifies the item.

#include "CallLog.h"

#include "contracts/IListviewDisplay.h"
#include "contracts/ITreeviewDisplay.h"

#include "controls/ImageList.h"
#include "controls/ListView.h"
#include "controls/Node.h"

#include <gtest/gtest.h>

#include <map>

namespace widgets_test {

// Two images, "folder" and "page", as a host's display object delivers them.
inline com::Ptr<controls::ImageList> DisplayImages() {
    auto images = com::Make<controls::ImageList>();
    images->Add(std::nullopt, "folder", controls::Picture::Stock("Folder"));
    images->Add(std::nullopt, "page", controls::Picture::Stock("Document"));
    return images;
}

class RecordingTreeDisplay final : public com::Object<RecordingTreeDisplay, Panelkit::ITreeviewDisplay> {
public:
    explicit RecordingTreeDisplay(Log log) : m_log(std::move(log)) {}

    std::map<std::string, std::string> names;  // key -> text
    com::Ptr<controls::ImageList> images = DisplayImages();

    void SetTreeNodeName(com::Ptr<controls::Node> pNode) override {
        m_log->Add("SetTreeNodeName(" + pNode->Key() + ")");
        EXPECT_FALSE(pNode->Key().empty()) << "a node without a key was to be named";
        const auto found = names.find(pNode->Key());
        pNode->SetText(found == names.end() ? pNode->Key() : found->second);
    }
    void SetTreeNodeIcon(com::Ptr<controls::Node> pNode) override {
        m_log->Add("SetTreeNodeIcon(" + pNode->Key() + ")");
        pNode->SetImage(com::Variant("folder"));
        pNode->SetSelectedImage(com::Variant("folder"));
    }
    com::Ptr<controls::ListImages> ListImages() override {
        m_log->Add("ListImages");
        return images->ListImages();
    }

private:
    Log m_log;
};

// The list display makes two columns, "Name" and "Size", and fills each row from its tables (the
// key as text when the table has none). It fails the test when icons are asked for before the
// row's texts, or about an item without a key.
class RecordingListDisplay final : public com::Object<RecordingListDisplay, Panelkit::IListviewDisplay> {
public:
    explicit RecordingListDisplay(Log log) : m_log(std::move(log)) {}

    std::map<std::string, std::string> names;  // key -> item text
    std::map<std::string, std::string> sizes;  // key -> "Size" column text
    com::Ptr<controls::ImageList> images = DisplayImages();

    void SetListviewColumnHeaders(com::Ptr<controls::ColumnHeaders> pColumnHeaders) override {
        m_log->Add("SetListviewColumnHeaders(" + std::to_string(pColumnHeaders->Count()) + ")");
        pColumnHeaders->Clear();
        pColumnHeaders->Add(std::nullopt, "Name", "Name", 2000);
        pColumnHeaders->Add(std::nullopt, "Size", "Size", 1000);
    }
    void SetListItemDisplay(com::Ptr<controls::ListItem> pListItem, com::Ptr<controls::ColumnHeaders>) override {
        const std::string& key = pListItem->Key();
        m_log->Add("SetListItemDisplay(" + key + ")");
        EXPECT_FALSE(key.empty()) << "an item without a key was to be shown";
        pListItem->SetText(Lookup(names, key, key));
        pListItem->SetSubItem(1, Lookup(sizes, key, ""));
        m_described = key;
    }
    void SetListItemIcon(com::Ptr<controls::ListItem> pListItem, com::Ptr<controls::ColumnHeaders>) override {
        m_log->Add("SetListItemIcon(" + pListItem->Key() + ")");
        EXPECT_EQ(m_described, pListItem->Key()) << "icons asked for before the row's texts";
        pListItem->SetIcon(com::Variant("page"));
        pListItem->SetSmallIcon(com::Variant("page"));
    }
    com::Ptr<controls::ListImages> ListImages() override {
        m_log->Add("ListImages");
        return images->ListImages();
    }

private:
    static std::string Lookup(const std::map<std::string, std::string>& table, const std::string& key,
                              const std::string& otherwise) {
        const auto found = table.find(key);
        return found == table.end() ? otherwise : found->second;
    }

    Log m_log;
    std::string m_described;
};

}  // namespace widgets_test
