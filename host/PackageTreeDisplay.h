#pragma once
// The host's display object of the package tree: the file node named by the package's file name,
// each group by its caption, and each entry by its name in the package (a package's objects need
// not be on this server).

#include "interfaces/ObjectPackage.h"

#include "contracts/ITreeviewDisplay.h"

#include "controls/ImageList.h"

#include <string>

namespace deskhost {

class PackageTreeDisplay final : public com::Object<PackageTreeDisplay, Panelkit::ITreeviewDisplay> {
public:
    static constexpr std::string_view kFileKey = "{QOPFILEGUID}";

    PackageTreeDisplay(com::Ptr<ox::ObjectPackage> package, std::string fileName);

    void SetTreeNodeName(com::Ptr<controls::Node> pNode) override;
    void SetTreeNodeIcon(com::Ptr<controls::Node> pNode) override;
    com::Ptr<controls::ListImages> ListImages() override;

    static const com::DispatchTable<PackageTreeDisplay>& Members();

private:
    com::Ptr<ox::ObjectPackage> m_package;
    std::string m_fileName;
    com::Ptr<controls::ImageList> m_images;
};

}  // namespace deskhost
