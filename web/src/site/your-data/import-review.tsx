import { describeStoredText } from "~/lib/settings-file/describe-stored-text";
import type { ImportPlan, SettingChange } from "~/lib/settings-file/import-plan";

function bySection(changes: readonly SettingChange[]): [string, SettingChange[]][] {
  const sections = new Map<string, SettingChange[]>();
  for (const change of changes) {
    const list = sections.get(change.setting.section) ?? [];
    list.push(change);
    sections.set(change.setting.section, list);
  }
  return [...sections];
}

/** What an import changes, setting by setting, grouped by skill. */
export function ImportReview({ plan }: { plan: ImportPlan }) {
  return (
    <div
      // Scrolls by keyboard too when the list is long.
      tabIndex={0}
      aria-label="Changes"
      className="max-h-[40vh] overflow-y-auto rounded-md border p-3 text-sm focus-visible:ring-2 focus-visible:ring-ring focus-visible:outline-none"
    >
      {bySection(plan.changes).map(([section, changes]) => (
        <section key={section} aria-label={section} className="not-first:mt-3">
          <h3 className="font-medium">{section}</h3>
          <ul className="mt-1 space-y-0.5">
            {changes.map(({ setting, from, to }) => (
              <li key={setting.key} className="flex justify-between gap-4">
                <span className="text-muted-foreground">{setting.label}</span>
                <span className="text-right tabular-nums">
                  {describeStoredText(from, setting.nameOf)} →{" "}
                  {describeStoredText(to, setting.nameOf)}
                </span>
              </li>
            ))}
          </ul>
        </section>
      ))}
    </div>
  );
}
