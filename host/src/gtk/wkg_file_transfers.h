#pragma once

typedef struct _WebKitWebView WebKitWebView;
typedef struct _WebKitWebContext WebKitWebContext;

namespace quillmere::host {

// A page's file requests through the platform's own dialogs: a file input
// opens the open dialog, and a download (the settings export) asks where to
// save through the save dialog. Without this, WebKit would show GTK's plain
// dialog for the one and save the other unasked into the downloads folder.
void handleFileTransfers(WebKitWebView* view, WebKitWebContext* context);

}  // namespace quillmere::host
