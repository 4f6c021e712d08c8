import type { LineIcon } from "~/lib/icons/line-icon";
import { Database, Download, House, Moon, Search, Sun } from "~/lib/icons/line-icons";
import { useEffect, useRef, useState } from "react";
import { useNavigate } from "react-router";
import { Button } from "~/components/ui/button";
import {
  Command,
  CommandEmpty,
  CommandGroup,
  CommandInput,
  CommandItem,
  CommandList,
} from "~/components/ui/command";
import { Dialog, DialogContent, DialogDescription, DialogTitle } from "~/components/ui/dialog";
import { Tooltip } from "~/components/ui/tooltip";
import { SECTIONS } from "~/lib/registry/sections";
import { useTheme } from "../theme/theme-provider";
import { isTypingTarget } from "../typing-target";
import { openYourData } from "../your-data/your-data-opener";
import { fuzzyScore } from "~/lib/fuzzy-score";

interface MenuItem {
  label: string;
  icon: LineIcon;
  run: () => void;
  /** Other words the item is found by. */
  keywords?: string[];
}

// A word an item is known by counts a little less than its label, so that
// "logs" puts Logs to Level before the other tools about logs.
const KEYWORD_WEIGHT = 0.9;

// An item's best score over its label and its keywords.
function itemScore(item: Pick<MenuItem, "label" | "keywords">, search: string): number {
  return Math.max(
    fuzzyScore(item.label, search),
    ...(item.keywords ?? []).map((text) => KEYWORD_WEIGHT * fuzzyScore(text, search)),
  );
}

/** Ctrl/Cmd+K toggles the menu, except while typing in a field other than its own search box. */
export function isCommandMenuShortcut(event: KeyboardEvent): boolean {
  if (event.key !== "k" && event.key !== "K") return false;
  if (!event.metaKey && !event.ctrlKey) return false;
  const target = document.activeElement;
  return !isTypingTarget(target) || Boolean(target?.closest("[cmdk-root]"));
}

// The list widget orders items within a group by score but leaves the groups
// in place, so the group holding the best match is moved up here.
function rankGroups<T extends { items: Pick<MenuItem, "label" | "keywords">[] }>(
  groups: T[],
  search: string,
): T[] {
  if (!search) return groups;
  const best = (group: T) => Math.max(...group.items.map((item) => itemScore(item, search)));
  return [...groups].sort((a, b) => best(b) - best(a));
}

const THEME_WORDS = ["Theme", "Colours"];

export function CommandMenu() {
  const [open, setOpen] = useState(false);
  // The menu opens from the keyboard anywhere, without a trigger the dialog
  // knows of: closing it gives the focus back to what had it.
  const focusedBefore = useRef<Element | null>(null);
  const [search, setSearch] = useState("");
  const navigate = useNavigate();
  const { setTheme } = useTheme();

  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (!isCommandMenuShortcut(event)) return;
      event.preventDefault();
      setOpen((wasOpen) => !wasOpen);
    };
    // Capture: the command list handles keys of its own inside the dialog.
    window.addEventListener("keydown", onKeyDown, true);
    return () => window.removeEventListener("keydown", onKeyDown, true);
  }, []);

  useEffect(() => {
    if (!open) setSearch("");
  }, [open]);

  const groups: { heading: string; items: MenuItem[] }[] = [
    {
      heading: "Pages",
      items: [
        { label: "Home", icon: House, run: () => navigate("/") },
        { label: "Download", icon: Download, run: () => navigate("/download") },
      ],
    },
    ...SECTIONS.map((section) => ({
      heading: section.label,
      items: section.tools.map((tool) => ({
        label: tool.label,
        icon: tool.icon,
        run: () => navigate(tool.href),
        // Players look for a tool by its skill as often as by its name.
        keywords: [section.label, ...tool.keywords],
      })),
    })),
    {
      heading: "Theme",
      items: [
        { label: "Light mode", icon: Sun, run: () => setTheme("light"), keywords: THEME_WORDS },
        { label: "Dark mode", icon: Moon, run: () => setTheme("dark"), keywords: THEME_WORDS },
      ],
    },
    {
      heading: "Data",
      items: [
        {
          label: "Your data",
          icon: Database,
          run: openYourData,
          keywords: ["Export settings", "Import settings", "Backup", "Restore", "Clear everything"],
        },
      ],
    },
  ];

  return (
    <>
      <Tooltip content="Command menu (Ctrl+K)">
        <Button
          variant="ghost"
          size="icon"
          aria-label="Open command menu"
          onClick={() => setOpen(true)}
        >
          <Search aria-hidden />
        </Button>
      </Tooltip>
      <Dialog open={open} onOpenChange={setOpen}>
        <DialogContent
          closeButton={false}
          className="max-w-lg overflow-hidden p-0"
          onOpenAutoFocus={() => {
            focusedBefore.current = document.activeElement;
          }}
          onCloseAutoFocus={(event) => {
            event.preventDefault();
            const before = focusedBefore.current;
            focusedBefore.current = null;
            // What an item opened (Your data) keeps the focus it took.
            const focused = document.activeElement;
            if (focused !== null && focused !== document.body) return;
            if (before instanceof HTMLElement && before.isConnected) before.focus();
          }}
        >
          <DialogTitle className="sr-only">Command menu</DialogTitle>
          <DialogDescription className="sr-only">Search tools and actions</DialogDescription>
          <Command
            vimBindings={false}
            filter={(value, search, keywords) => itemScore({ label: value, keywords }, search)}
          >
            <CommandInput
              placeholder="Search tools and actions…"
              value={search}
              onValueChange={setSearch}
            />
            <CommandList>
              <CommandEmpty>No results found.</CommandEmpty>
              {rankGroups(groups, search).map((group) => (
                <CommandGroup key={group.heading} heading={group.heading}>
                  {group.items.map(({ label, icon: Icon, run, keywords }) => (
                    <CommandItem
                      key={label}
                      value={label}
                      keywords={keywords}
                      onSelect={() => {
                        setOpen(false);
                        run();
                      }}
                    >
                      <Icon aria-hidden />
                      {label}
                    </CommandItem>
                  ))}
                </CommandGroup>
              ))}
            </CommandList>
          </Command>
        </DialogContent>
      </Dialog>
    </>
  );
}
