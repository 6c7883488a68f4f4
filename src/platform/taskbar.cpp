#include "platform/taskbar.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(WRENFOLD_XCB) && QT_CONFIG(xcb)

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace wrenfold {
namespace {

template <typename Reply>
auto Owned(Reply* reply) {
  return std::unique_ptr<Reply, void (*)(void*)>(reply, std::free);
}

xcb_atom_t Atom(xcb_connection_t* server, std::string_view name) {
  const auto request = xcb_intern_atom(server, false, name.size(), name.data());
  const auto reply = Owned(xcb_intern_atom_reply(server, request, nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t Root(xcb_connection_t* server, xcb_window_t window) {
  const auto reply = Owned(xcb_query_tree_reply(server, xcb_query_tree(server, window), nullptr));
  return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

}  // namespace

void SetTaskbarButton(QWidget& window, bool shown) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return;
  xcb_connection_t* server = x11->connection();

  // The state of a visible window is the window manager's to change: we can only ask.
  enum : uint32_t { kRemove = 0, kAdd = 1, kFromApplication = 1 };
  const xcb_client_message_event_t request{
      .response_type = XCB_CLIENT_MESSAGE,
      .format = 32,
      .window = static_cast<xcb_window_t>(window.winId()),
      .type = Atom(server, "_NET_WM_STATE"),
      .data = {.data32 = {shown ? kRemove : kAdd, Atom(server, "_NET_WM_STATE_SKIP_TASKBAR"), 0,
                          kFromApplication}},
  };
  xcb_send_event(server, false, Root(server, request.window),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(server);
}

}  // namespace wrenfold

#else

void wrenfold::SetTaskbarButton(QWidget&, bool) {}

#endif
