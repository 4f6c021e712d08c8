/** Stands in for a settings tab whose fields come with the skill's tools. */
export function PendingTab() {
  return <p className="py-6 text-sm text-muted-foreground">These settings are not built yet.</p>;
}
