import { Check, ChevronsUpDown } from "~/lib/icons/line-icons";
import { useState } from "react";
import {
  Command,
  CommandEmpty,
  CommandInput,
  CommandItem,
  CommandList,
} from "~/components/ui/command";
import { Popover, PopoverContent, PopoverTrigger } from "~/components/ui/popover";
import { cn } from "~/lib/cn";
import { engine } from "~/lib/engine";
import { fuzzyScore } from "~/lib/fuzzy-score";
import { useMonster } from "./monster-provider";

// Items are keyed by id: two names differ only in letter case. The matching
// is the command menu's, on the name.
function matchName(_id: string, search: string, keywords?: string[]): number {
  return fuzzyScore(keywords?.[0] ?? "", search);
}

/**
 * The searchable monster select: the button names the monster, the list
 * filters as you type, and `onPick` takes the choice.
 */
export function MonsterSelect({ id, onPick }: { id: string; onPick(monsterId: number): void }) {
  const { monster } = useMonster();
  const [open, setOpen] = useState(false);
  return (
    <Popover open={open} onOpenChange={setOpen}>
      <PopoverTrigger asChild>
        <button
          id={id}
          type="button"
          role="combobox"
          aria-expanded={open}
          aria-haspopup="listbox"
          className="flex h-9 w-full items-center justify-between gap-2 rounded-md border border-input bg-transparent px-3 text-left text-sm focus-visible:ring-2 focus-visible:ring-ring focus-visible:outline-none"
        >
          <span className={cn("truncate", !monster && "text-muted-foreground")}>
            {monster?.name ?? "Select a monster…"}
          </span>
          <ChevronsUpDown aria-hidden className="size-4 shrink-0 opacity-50" />
        </button>
      </PopoverTrigger>
      <PopoverContent
        className="w-(--radix-popover-trigger-width) p-0"
        align="start"
        aria-label="Monsters"
        onCloseAutoFocus={(event) => {
          // The pick may have sent focus to the result it brought into view.
          if (document.activeElement && document.activeElement !== document.body)
            event.preventDefault();
        }}
      >
        <Command vimBindings={false} filter={matchName}>
          <CommandInput placeholder="Search monsters…" aria-label="Search monsters" />
          <CommandList>
            <CommandEmpty>No monster found.</CommandEmpty>
            {engine.herblore.MONSTER_OPTIONS.map((option) => (
              <CommandItem
                key={option.id}
                value={String(option.id)}
                keywords={[option.name]}
                onSelect={() => {
                  onPick(option.id);
                  setOpen(false);
                }}
              >
                <Check
                  aria-hidden
                  className={cn(option.id === monster?.id ? "opacity-100" : "opacity-0")}
                />
                <span className="flex-1 truncate">{option.name}</span>
                {option.combatHint && (
                  <span className="text-xs text-muted-foreground">{option.combatHint}</span>
                )}
              </CommandItem>
            ))}
          </CommandList>
        </Command>
      </PopoverContent>
    </Popover>
  );
}
