import type { ReactNode } from "react";
import { useCurrentPath } from "~/lib/registry/current-path";
import { findTool } from "~/lib/registry/sections";
import { CopyLinkButton } from "./copy-link-button";
import { useSharedSetupPrompt } from "./shared-setup-prompt";

/**
 * The current tool's title block, or the skill's name on a path with no tool,
 * the settings trigger and, on a tool, "Copy link"; `leftOutOfLinks` names,
 * by tool slug, what a tool's link does not carry.
 */
export function SkillHeader({
  skill,
  settings,
  leftOutOfLinks = {},
}: {
  skill: string;
  settings: ReactNode;
  leftOutOfLinks?: Readonly<Record<string, string>>;
}) {
  const tool = findTool(useCurrentPath());
  useSharedSetupPrompt();
  return (
    <div className="mb-8 flex flex-wrap items-start justify-between gap-4">
      <div className="min-w-0">
        <h1 className="text-2xl font-semibold tracking-tight">{tool?.label ?? skill}</h1>
        {tool?.description && <p className="mt-1 text-muted-foreground">{tool.description}</p>}
      </div>
      <div className="flex flex-wrap items-center gap-2">
        {settings}
        {tool && <CopyLinkButton path={tool.href} leftOut={leftOutOfLinks[tool.slug]} />}
      </div>
    </div>
  );
}
