import { Settings } from "~/lib/icons/line-icons";
import { type ReactNode, useRef } from "react";
import { Button } from "~/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogTitle } from "~/components/ui/dialog";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "~/components/ui/tabs";

export interface SettingsTab {
  id: string;
  label: string;
  content: ReactNode;
}

interface SettingsDialogShellProps {
  title: string;
  description: string;
  tabs: readonly SettingsTab[];
  open: boolean;
  onOpenChange: (open: boolean) => void;
  tab: string;
  onTabChange: (tab: string) => void;
  /** Runs before the trigger opens the dialog (to reset the tab). */
  onTrigger?: () => void;
  /** What gets focus back on closing; the trigger when this gives nothing. */
  focusOnClose?: () => HTMLElement | null;
}

/** The "Settings" trigger and the skill's tabbed settings dialog. */
export function SettingsDialogShell({
  title,
  description,
  tabs,
  open,
  onOpenChange,
  tab,
  onTabChange,
  onTrigger,
  focusOnClose,
}: SettingsDialogShellProps) {
  const trigger = useRef<HTMLButtonElement>(null);
  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <Button
        ref={trigger}
        variant="outline"
        size="sm"
        onClick={() => {
          onTrigger?.();
          onOpenChange(true);
        }}
      >
        <Settings aria-hidden />
        Settings
      </Button>
      <DialogContent
        className="max-w-2xl"
        onCloseAutoFocus={(event) => {
          // Back to whatever opened it (trigger, chip, a caller of the opener),
          // which the dialog itself cannot know.
          event.preventDefault();
          (focusOnClose?.() ?? trigger.current)?.focus();
        }}
      >
        <DialogTitle>{title}</DialogTitle>
        <DialogDescription>{description}</DialogDescription>
        <Tabs value={tab} onValueChange={onTabChange}>
          <TabsList>
            {tabs.map(({ id, label }) => (
              <TabsTrigger key={id} value={id}>
                {label}
              </TabsTrigger>
            ))}
          </TabsList>
          {/* Every tab sits in the same cell, the hidden ones invisible, so the
              dialog keeps the height of its tallest tab whichever is chosen. */}
          <div className="mt-4 grid max-h-[60vh] grid-cols-1 overflow-y-auto">
            {tabs.map(({ id, content }) => (
              <TabsContent
                key={id}
                value={id}
                forceMount
                className="col-start-1 row-start-1 data-[state=inactive]:invisible"
              >
                {content}
              </TabsContent>
            ))}
          </div>
        </Tabs>
      </DialogContent>
    </Dialog>
  );
}
