// vlxclip: owns the X CLIPBOARD for a text read from standard input, until
// another client takes the selection.
//
// It writes one byte to standard output once it owns the selection, then
// leaves a process of its own behind (detached from the caller's pipes and
// terminal) and ends, so that the caller may wait for it. The owner answers
// TARGETS, TIMESTAMP, UTF8_STRING, TEXT and STRING (the text as Latin-1) and
// refuses any other target; a text larger than one part goes by INCR, parts
// written as the reader takes them. It ends as soon as the selection is
// taken from it or the display goes away, whatever transfers are unfinished.
#include <fcntl.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

// Texts up to this size go in one property; larger ones in parts of kPart.
constexpr std::size_t kDirectLimit = 16 * 1024;
constexpr std::size_t kPart = 256 * 1024;

xcb_connection_t* c = nullptr;
xcb_window_t self = 0;

xcb_atom_t Intern(const char* name) {
    auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

std::string ToLatin1(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        std::uint32_t u = b;
        std::size_t n = 1;
        if (b >= 0xF0) { u = b & 0x07; n = 4; }
        else if (b >= 0xE0) { u = b & 0x0F; n = 3; }
        else if (b >= 0xC0) { u = b & 0x1F; n = 2; }
        else if (b >= 0x80) { u = '?'; n = 1; }
        for (std::size_t k = 1; k < n && i + k < utf8.size(); ++k) u = (u << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += n;
        out += u <= 0xFF ? char(u) : '?';
    }
    return out;
}

// An INCR transfer under way: the requestor's property gets the next part
// each time it deletes the last.
struct Transfer {
    xcb_atom_t type;
    const std::string* data;
    std::size_t offset = 0;
};

std::map<std::pair<xcb_window_t, xcb_atom_t>, Transfer> transfers;

void Notify(const xcb_selection_request_event_t& r, xcb_atom_t property) {
    xcb_selection_notify_event_t n{};
    n.response_type = XCB_SELECTION_NOTIFY;
    n.time = r.time;
    n.requestor = r.requestor;
    n.selection = r.selection;
    n.target = r.target;
    n.property = property;
    xcb_send_event(c, 0, r.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&n));
}

}  // namespace

int main() {
    std::string text;
    char buffer[65536];
    for (ssize_t n; (n = read(0, buffer, sizeof buffer)) != 0;) {
        if (n < 0) return 1;
        text.append(buffer, std::size_t(n));
    }
    const std::string latin1 = ToLatin1(text);
    c = xcb_connect(nullptr, nullptr);
    if (!c || xcb_connection_has_error(c)) return 1;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    self = xcb_generate_id(c);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, self, screen->root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t clipboard = Intern("CLIPBOARD"), targets = Intern("TARGETS"), timestampAtom = Intern("TIMESTAMP"),
                     utf8 = Intern("UTF8_STRING"), textAtom = Intern("TEXT"), incr = Intern("INCR"),
                     stamp = Intern("VL_TIMESTAMP");
    // The selection is taken at a real server time: that of an empty
    // append to a property of its own window.
    xcb_change_property(c, XCB_PROP_MODE_APPEND, self, stamp, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(c);
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        const bool found = (e->response_type & 0x7F) == XCB_PROPERTY_NOTIFY;
        if (found) time = reinterpret_cast<xcb_property_notify_event_t*>(e)->time;
        std::free(e);
        if (found) break;
    }
    xcb_set_selection_owner(c, self, clipboard, time);
    auto* owner = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr);
    const bool owns = owner && owner->owner == self;
    std::free(owner);
    if (!owns) return 1;
    if (write(1, "1", 1) != 1) return 1;
    // The caller waits for this process; the owner goes on in a child.
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child > 0) _exit(0);
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        if (null > 2) close(null);
    }
    if (chdir("/") != 0) return 1;

    std::uint32_t maxRequest = xcb_get_maximum_request_length(c) * 4;
    const std::size_t part = std::min<std::size_t>(kPart, maxRequest > 1024 ? maxRequest - 1024 : 1024);
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        const int type = e->response_type & 0x7F;
        if (type == XCB_SELECTION_CLEAR) {
            std::free(e);
            break;
        }
        if (type == XCB_SELECTION_REQUEST) {
            const auto r = *reinterpret_cast<xcb_selection_request_event_t*>(e);
            // Old clients name no property: the target is the property then.
            const xcb_atom_t property = r.property == XCB_NONE ? r.target : r.property;
            xcb_atom_t answered = property;
            if (r.selection != clipboard) {
                answered = XCB_NONE;
            } else if (r.target == targets) {
                const xcb_atom_t list[] = {targets, timestampAtom, utf8, textAtom, XCB_ATOM_STRING};
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, r.requestor, property, XCB_ATOM_ATOM, 32, 5, list);
            } else if (r.target == timestampAtom) {
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, r.requestor, property, XCB_ATOM_INTEGER, 32, 1, &time);
            } else if (r.target == utf8 || r.target == textAtom || r.target == XCB_ATOM_STRING) {
                const bool latin = r.target == XCB_ATOM_STRING;
                const std::string& data = latin ? latin1 : text;
                const xcb_atom_t dataType = latin ? xcb_atom_t(XCB_ATOM_STRING) : utf8;
                if (data.size() <= kDirectLimit) {
                    xcb_change_property(c, XCB_PROP_MODE_REPLACE, r.requestor, property, dataType, 8,
                                        std::uint32_t(data.size()), data.data());
                } else {
                    // INCR: the size as a 32-bit number, then the parts as
                    // the requestor deletes the property.
                    const std::uint32_t size = std::uint32_t(data.size());
                    const std::uint32_t watch = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                    xcb_change_window_attributes(c, r.requestor, XCB_CW_EVENT_MASK, &watch);
                    xcb_change_property(c, XCB_PROP_MODE_REPLACE, r.requestor, property, incr, 32, 1, &size);
                    transfers[{r.requestor, property}] = Transfer{dataType, &data, 0};
                }
            } else {
                answered = XCB_NONE;
            }
            Notify(r, answered);
            xcb_flush(c);
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
            auto it = transfers.find({p->window, p->atom});
            if (it != transfers.end() && p->state == XCB_PROPERTY_DELETE) {
                Transfer& t = it->second;
                const std::size_t n = std::min(part, t.data->size() - t.offset);
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, p->window, p->atom, t.type, 8, std::uint32_t(n),
                                    t.data->data() + t.offset);
                t.offset += n;
                // The empty part written last ends the transfer.
                if (n == 0) transfers.erase(it);
                xcb_flush(c);
            }
        } else if (type == XCB_DESTROY_NOTIFY) {
            const auto* d = reinterpret_cast<xcb_destroy_notify_event_t*>(e);
            for (auto it = transfers.begin(); it != transfers.end();)
                it = it->first.first == d->window ? transfers.erase(it) : std::next(it);
        }
        std::free(e);
    }
    xcb_disconnect(c);
    return 0;
}
