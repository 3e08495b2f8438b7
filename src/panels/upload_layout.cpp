/*
 * Builds the upload panel once, with the content of every view in place from the start. Messages
 * and notes are tied to one enum value through onlyOn, so later code switches views by calling
 * show on the clips named transfer, reason and tpro. The two tables hold the words, and
 * layOutMessage gives both the same shape. The panel's logic looks up clips, labels and buttons by
 * the names given here, so the two must change together.
 */
#include "panels/upload_layout.h"

#include "panels/showcase.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/widgets.h"

namespace mirakosu::panels {
namespace {

using namespace ui;

constexpr Rect frame{150, 76, 980, 596};
// Spans x 566 to 1106 and y 414 to 542. The attempts line, the number, the failure note and the
// busy sign all share it, so what is visible has to be switched with the view.
constexpr Rect display{566, 414, 540, 128};

struct Message {
    const char* icon;
    const char* headline;
    const char* words;
};

struct Outcome {
    UploadView view;
    Message message;
};

// Failure has no row here, because its words depend on the reason.
constexpr Outcome outcomes[] = {
    {UploadView::Ready,
     {"upload", "Moving to a new device?",
      "Upload a copy of your save as it is now, and you will get a nine-digit number. Key it in "
      "on your new device to carry your save over."}},
    {UploadView::Success,
     {"check", "Your save is uploaded!",
      "Write this number down, and keep it to yourself. On your other device, tap Restore on the "
      "title screen and key it in. It brings your save as it was at upload: what you play later "
      "stays on this device."}},
};

struct Reason {
    UploadFailure failure;
    Message message;
};

constexpr Reason reasons[] = {
    {UploadFailure::Unreachable,
     {"warning", "Could not connect",
      "The server could not be reached. Check your connection, then try again."}},
    {UploadFailure::NumberTaken,
     {"warning", "Number already taken",
      "Another save has this number already. Close this panel and open it again to get a new "
      "number, then upload."}},
    {UploadFailure::TooManyTries,
     {"clock", "Too many tries",
      "The server has had too many tries from your network in the last few minutes. Wait a few "
      "minutes, then try again."}},
    {UploadFailure::ServerTrouble,
     {"warning", "Server trouble",
      "The server had a problem and could not keep your save. Try again in a little while."}},
    {UploadFailure::TurnedAway,
     {"warning", "Upload turned away",
      "Your upload did not get through to the server. If your Wi-Fi asks you to sign in, do that "
      "first, then try again."}},
};

void layOutMessage(Clip& view, const Message& message) {
    label(view, "", message.headline, {634, 130, 472, 68}, left(heading(34)));
    icon(view, message.icon, {594, 164}, 56);
    // Ends at 208 + 190 = 398, which is 16 above the display; the words sit 24 in from its sides.
    box(view, {566, 208, 540, 190}, 18, colour::cream);
    label(view, "", message.words, {590, 216, 492, 174}, left(wrapping(caption(25, colour::ink))));
}

void layOutMessages(Clip& views) {
    for (const auto& [view, message] : outcomes) layOutMessage(views.add().onlyOn(view), message);
    // Starts at 414 + 74 = 488, just where the attempts line ends (414 + 18 + 56).
    label(views, "", "Each move to a new device uses one attempt.",
          {display.x, display.y + 74, display.w, 40}, caption(22))
        .onlyOn(UploadView::Ready);
    label(views, "", "A save can be uploaded once from each device.",
          {display.x, display.y + 80, display.w, 40}, caption(22))
        .onlyOn(UploadView::Success);

    Clip& failure = views.add().onlyOn(UploadView::Failure);
    Clip& why = failure.add("reason");
    for (const auto& [reason, message] : reasons) layOutMessage(why.add().onlyOn(reason), message);
    label(failure, "", "Your save is safe on this device, and no attempt was used.",
          display.inset(24, 16), wrapping(plain(26)));
}

void layOutBusySign(Clip& sign) {
    // Only this child depends on the busy state, so Idle leaves the sign empty.
    Clip& busy = sign.add().onlyOn(BusyView::Busy);
    panel(busy, display, 14);
    spin(icon(busy, "gacha", {720, display.centre().y}, 64), 40);
    label(busy, "", "Uploading...", {770, display.y, 300, display.h}, left(plain(32)));
}

}  // namespace

void layOutUpload(Clip& page) {
    Clip& card = dialog(page, frame, "Transfer Save");
    showcase(card, {174, 128, 370, 520}, 6, colour::secondary);
    well(card, display);
    layOutMessages(card.add("transfer"));
    label(card, "attempts", "A save can move ten times.",
          {display.x, display.y + 18, display.w, 56}, plain(30));
    label(card, "numx", "", {display.x, display.y + 8, display.w, 76}, heading(60));
    layOutBusySign(card.add("tpro"));
    // Centred under the display: 676 + 160 and 566 + 270 are both 836.
    button(card, "transferbt", {676, 564, 320, 82}, {colour::action, "Upload", "upload"});
    closeButton(card, "closebt", frame);
}

}  // namespace mirakosu::panels
