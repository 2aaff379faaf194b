#pragma once
// The host's display object of the server tree: each node named by its display item and given
// its node icons, from the host's pictures.

#include "host/NodeLook.h"

#include "contracts/ITreeviewDisplay.h"

#include "controls/ImageList.h"

namespace deskhost {

class TreeDisplay final : public com::Object<TreeDisplay, Panelkit::ITreeviewDisplay> {
public:
    TreeDisplay(com::Ptr<ox::Session> session, com::Ptr<ox::Server> server);

    void SetTreeNodeName(com::Ptr<controls::Node> pNode) override;
    void SetTreeNodeIcon(com::Ptr<controls::Node> pNode) override;
    com::Ptr<controls::ListImages> ListImages() override;

    static const com::DispatchTable<TreeDisplay>& Members();

private:
    NodeLook m_look;
    com::Ptr<controls::ImageList> m_images;
};

}  // namespace deskhost
