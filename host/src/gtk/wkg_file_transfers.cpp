/*
 * Puts native open and save dialogs behind the file inputs and downloads of a web view. File
 * inputs are caught on the view, downloads on its context, where each new download gets handlers
 * for its destination and its failure. Both kinds go through showDialog, which keeps the request
 * or download alive while the user chooses and then passes it to a callback that either completes
 * or cancels it.
 */
#include "wkg_file_transfers.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>
#include <vector>

#include "quillmere/host/accepted_files.h"
#include "quillmere/host/save_name.h"

namespace quillmere::host {

namespace {

// GTK returns the topmost ancestor even when that is no window, as for a view not yet placed in
// one, hence the second check. A null result gives a dialog without a parent.
GtkWindow* windowOf(WebKitWebView* view) {
  GtkWidget* top = view ? gtk_widget_get_toplevel(GTK_WIDGET(view)) : nullptr;
  return top && gtk_widget_is_toplevel(top) ? GTK_WINDOW(top) : nullptr;
}

// The dialog runs without blocking the event loop; its answer arrives here.
template <typename Answer>
void showDialog(GtkFileChooserNative* dialog, gpointer held, Answer answer) {
  // What the response handler needs after showDialog has returned. The reference on held is taken
  // at connection and dropped once the answer has run; the struct itself is deleted with the
  // signal closure.
  struct Pending {
    gpointer held;
    Answer answer;
  };
  g_signal_connect_data(
      dialog, "response", G_CALLBACK(+[](GtkNativeDialog* native, gint response, gpointer data) {
        auto* pending = static_cast<Pending*>(data);
        pending->answer(GTK_FILE_CHOOSER(native), response == GTK_RESPONSE_ACCEPT, pending->held);
        g_object_unref(pending->held);
        // Drops the reference from the dialog's creation. It comes last because the dialog's
        // closure owns pending.
        g_object_unref(native);
      }),
      new Pending{g_object_ref(held), answer},
      +[](gpointer data, GClosure*) { delete static_cast<Pending*>(data); }, G_CONNECT_DEFAULT);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

// Returning TRUE tells WebKit that the request is taken care of, though it is answered only when
// the dialog closes.
gboolean onRunFileChooser(WebKitWebView* view, WebKitFileChooserRequest* request, gpointer) {
  const bool multiple = webkit_file_chooser_request_get_select_multiple(request);
  GtkFileChooserNative* dialog =
      gtk_file_chooser_native_new(multiple ? "Open Files" : "Open File", windowOf(view),
                                  GTK_FILE_CHOOSER_ACTION_OPEN, "_Open", "_Cancel");
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_select_multiple(chooser, multiple);
  // Null when the input names no accepted types; the dialog then gets no filters and shows every
  // file.
  if (GtkFileFilter* accepted = webkit_file_chooser_request_get_mime_types_filter(request)) {
    std::vector<std::string> types;
    for (const gchar* const* type = webkit_file_chooser_request_get_mime_types(request); type && *type;
         ++type)
      types.emplace_back(*type);
    if (!gtk_file_filter_get_name(accepted))
      gtk_file_filter_set_name(accepted, acceptedFilesLabel(types).c_str());
    gtk_file_chooser_add_filter(chooser, accepted);
    // A file saved under another name or type may still be the one wanted.
    GtkFileFilter* everything = gtk_file_filter_new();
    gtk_file_filter_set_name(everything, "All files");
    gtk_file_filter_add_pattern(everything, "*");
    gtk_file_chooser_add_filter(chooser, everything);
  }
  showDialog(dialog, request, [](GtkFileChooser* chooser, bool accepted, gpointer held) {
    auto* request = WEBKIT_FILE_CHOOSER_REQUEST(held);
    if (!accepted) {
      // Closing the dialog counts as a refusal too, and the request still has to be ended.
      webkit_file_chooser_request_cancel(request);
      return;
    }
    // The names stay owned by this list and the vector only points into it, so the list is freed
    // after WebKit has been given the files.
    GSList* files = gtk_file_chooser_get_filenames(chooser);
    std::vector<const gchar*> names;
    for (GSList* file = files; file; file = file->next)
      names.push_back(static_cast<const gchar*>(file->data));
    // WebKit reads up to a null entry: two chosen files make an array of three.
    names.push_back(nullptr);
    webkit_file_chooser_request_select_files(request, names.data());
    g_slist_free_full(files, g_free);
  });
  return TRUE;
}

gboolean onDecideDestination(WebKitDownload* download, gchar* suggested, gpointer) {
  GtkFileChooserNative* dialog =
      gtk_file_chooser_native_new("Save File", windowOf(webkit_download_get_web_view(download)),
                                  GTK_FILE_CHOOSER_ACTION_SAVE, "_Save", "_Cancel");
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  // Null when the user has no downloads folder configured; the dialog then picks its own starting
  // folder.
  if (const gchar* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD))
    gtk_file_chooser_set_current_folder(chooser, folder);
  gtk_file_chooser_set_current_name(chooser, saveDialogName(suggested ? suggested : "").c_str());
  showDialog(dialog, download, [](GtkFileChooser* chooser, bool accepted, gpointer held) {
    auto* download = WEBKIT_DOWNLOAD(held);
    gchar* uri = accepted ? gtk_file_chooser_get_uri(chooser) : nullptr;
    // Covers both a refused dialog and an accepted one that yields no address. The cancellation
    // comes back as a failure, which onDownloadFailed passes over.
    if (uri == nullptr) {
      webkit_download_cancel(download);
      return;
    }
    // The dialog has asked before replacing a file.
    webkit_download_set_allow_overwrite(download, TRUE);
    webkit_download_set_destination(download, uri);
    g_free(uri);
  });
  // The download waits until the destination is set or it is cancelled.
  return TRUE;
}

void onDownloadFailed(WebKitDownload* download, GError* error, gpointer) {
  if (g_error_matches(error, WEBKIT_DOWNLOAD_ERROR, WEBKIT_DOWNLOAD_ERROR_CANCELLED_BY_USER)) return;
  // Still null if the download failed before a destination was set.
  const gchar* destination = webkit_download_get_destination(download);
  g_warning("Saving %s failed: %s", destination ? destination : "a download", error->message);
}

// The destination and failure signals belong to the single download, so they are connected anew
// for each one.
void onDownloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(onDecideDestination), nullptr);
  g_signal_connect(download, "failed", G_CALLBACK(onDownloadFailed), nullptr);
}

}  // namespace

// The context must be the one the view was made with, or its downloads go unnoticed. The handlers
// carry no data, so nothing has to be disconnected before the view goes.
void handleFileTransfers(WebKitWebView* view, WebKitWebContext* context) {
  g_signal_connect(view, "run-file-chooser", G_CALLBACK(onRunFileChooser), nullptr);
  g_signal_connect(context, "download-started", G_CALLBACK(onDownloadStarted), nullptr);
}

}  // namespace quillmere::host
