// The X CLIPBOARD from the bridge's side: setting it hands the text to an
// owner process of its own (vlxclip), which answers for it after torvel has
// gone on or ended; reading it converts the selection into a property of
// the bridge's window.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "host/datadir.h"
#include "host/whole_io.h"
#include "x11/bridge.h"

extern char** environ;

namespace vlp::x11 {

namespace {

constexpr int kReadyMs = 2000;
constexpr int kReplyMs = 1000;

// The owner program lies beside this module.
std::string OwnerProgram() { return BesideBinaryOf(reinterpret_cast<void*>(&OwnerProgram), "vlxclip"); }

}  // namespace

void SetClipboardText(std::string_view utf8) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0) return;
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return;
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, in[0], 0);
    posix_spawn_file_actions_adddup2(&files, out[1], 1);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    // Its own session, default signals and none blocked: nothing of the
    // caller's terminal or signal state reaches it.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const std::string program = OwnerProgram();
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &files, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    close(in[0]);
    close(out[1]);
    if (rc == 0) {
        WriteAll(in[1], utf8);
        close(in[1]);
        // It says when it owns the selection, then leaves a process of its
        // own behind and ends.
        pollfd fd{out[0], POLLIN, 0};
        char ready = 0;
        if (poll(&fd, 1, kReadyMs) > 0) (void)!read(out[0], &ready, 1);
        int status = 0;
        if (ready == 0) kill(pid, SIGKILL);
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    } else {
        close(in[1]);
    }
    close(out[0]);
}

bool GetClipboardText(std::string& utf8) {
    Bridge& b = B();
    xcb_connection_t* c = b.conn;
    auto* owner = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, b.atoms.clipboard), nullptr);
    const bool owned = owner && owner->owner != XCB_NONE;
    std::free(owner);
    if (!owned) return false;
    for (xcb_atom_t target : {b.atoms.utf8String, xcb_atom_t(XCB_ATOM_STRING)}) {
        xcb_delete_property(c, b.own, b.atoms.selectionData);
        xcb_convert_selection(c, b.own, b.atoms.clipboard, target, b.atoms.selectionData, XCB_CURRENT_TIME);
        xcb_flush(c);
        xcb_generic_event_t* event = WaitEvent(kReplyMs, [&](xcb_generic_event_t* e) {
            return (e->response_type & 0x7F) == XCB_SELECTION_NOTIFY &&
                   reinterpret_cast<xcb_selection_notify_event_t*>(e)->requestor == b.own;
        });
        if (!event) return false;
        const xcb_atom_t property = reinterpret_cast<xcb_selection_notify_event_t*>(event)->property;
        std::free(event);
        if (property == XCB_NONE) continue;
        auto first = ReadProperty(b.own, b.atoms.selectionData, true);
        xcb_flush(c);
        if (!first) return false;
        Property whole = *first;
        if (first->type == b.atoms.incr) {
            // The text comes in parts, each written once the last was taken;
            // an empty part ends it.
            whole.bytes.clear();
            whole.type = 0;
            for (;;) {
                xcb_generic_event_t* e = WaitEvent(kReplyMs, [&](xcb_generic_event_t* ev) {
                    auto* p = reinterpret_cast<xcb_property_notify_event_t*>(ev);
                    return (ev->response_type & 0x7F) == XCB_PROPERTY_NOTIFY && p->window == b.own &&
                           p->atom == b.atoms.selectionData && p->state == XCB_PROPERTY_NEW_VALUE;
                });
                if (!e) return false;
                std::free(e);
                auto part = ReadProperty(b.own, b.atoms.selectionData, true);
                xcb_flush(c);
                if (!part) return false;
                if (part->bytes.empty()) break;
                whole.type = part->type;
                whole.format = part->format;
                whole.bytes += part->bytes;
            }
        }
        if (whole.type != b.atoms.utf8String && whole.type != XCB_ATOM_STRING) continue;
        whole.format = 8;
        utf8 = DecodeText(whole);
        return true;
    }
    return false;
}

}  // namespace vlp::x11
