// The internet players setup while hosting, by the keyboard alone: Tab reaches the centers and the
// score file choice beside the player count, and the avatar.

#include "tests/network/waits/NetTable.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "network/windows/frmMultiNET.h"

#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace zarle::test {
namespace {

class InternetSetupKeys : public NetTableTest {};

TEST_F(InternetSetupKeys, TabReachesEveryChoice) {
    StartOnRealWaits();
    testing::ScriptedPeer ann;
    HostAnn(ann);
    if (HasFatalFailure()) return;
    const ModalWatch<frmMultiNET> setup([](frmMultiNET& w) {
        EXPECT_TRUE(XTabTo({w.optNetScore[0], w.optNetScore[1]})) << "Tab never reaches the score file";
        EXPECT_TRUE(XTabTo({w.HScrollAvatar})) << "Tab never reaches the avatar";
        if (w.optCenters[0]->isVisible())
            EXPECT_TRUE(XTabTo({w.optCenters[0], w.optCenters[1]})) << "Tab never reaches the centers";
        XKeys({"Escape"});
    });
    XKeys({"F10"});
    ASSERT_TRUE(testing::RunUntil([&] { return setup.Ran(); }, 10000))
        << "F10 showed no internet players setup";
}

} // namespace
} // namespace zarle::test
