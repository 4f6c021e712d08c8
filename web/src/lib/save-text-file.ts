/** Offers `text` as a file download named `fileName`. */
export function saveTextFile(text: string, fileName: string, type = "text/plain"): void {
  const url = URL.createObjectURL(new Blob([text], { type: `${type};charset=utf-8` }));
  const link = document.createElement("a");
  link.href = url;
  link.download = fileName;
  document.body.appendChild(link);
  link.click();
  link.remove();
  // The desktop app's save dialog reads the blob only once the player has
  // picked a folder.
  window.setTimeout(() => URL.revokeObjectURL(url), 60_000);
}
