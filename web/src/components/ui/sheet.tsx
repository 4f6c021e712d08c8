import { Dialog as SheetPrimitive } from "radix-ui";
import { X } from "~/lib/icons/line-icons";
import type { ComponentProps } from "react";
import { cn } from "~/lib/cn";
import { ModalLayerSlot } from "./modal-layer-host";

export const Sheet = SheetPrimitive.Root;
export const SheetTrigger = SheetPrimitive.Trigger;
export const SheetClose = SheetPrimitive.Close;
export const SheetTitle = SheetPrimitive.Title;

/** A full-height panel that slides in from the left over a dimmed page. */
export function SheetContent({
  className,
  children,
  ...props
}: ComponentProps<typeof SheetPrimitive.Content>) {
  return (
    <SheetPrimitive.Portal>
      <SheetPrimitive.Overlay className="fixed inset-0 z-50 bg-black/40" />
      <SheetPrimitive.Content
        aria-describedby={undefined}
        className={cn(
          "fixed inset-y-0 left-0 z-50 h-full w-64 overflow-y-auto border-r bg-background shadow-lg",
          "data-[state=open]:animate-[sheet-in_200ms_ease-out]",
          className,
        )}
        {...props}
      >
        {children}
        <SheetPrimitive.Close className="absolute top-3 right-3 inline-flex size-6 items-center justify-center rounded-sm opacity-70 hover:opacity-100 focus-visible:opacity-100 focus-visible:ring-2 focus-visible:ring-ring focus-visible:outline-none [&_svg]:size-4">
          <X aria-hidden />
          <span className="sr-only">Close</span>
        </SheetPrimitive.Close>
        <ModalLayerSlot />
      </SheetPrimitive.Content>
    </SheetPrimitive.Portal>
  );
}
