import { toast } from "sonner";

export interface Notification {
  message: string;
  action?: { label: string; onClick: () => void };
  /** Milliseconds; Infinity keeps the toast until it is acted on or closed. */
  duration?: number;
  /** Takes the place of the toast with this id. */
  id?: string | number;
}

/** Raises a toast; returns its id so that it can be dismissed. */
export function notify({ message, action, duration, id }: Notification): string | number {
  return toast(message, { action, duration, id });
}

export function dismissNotification(id?: string | number): void {
  toast.dismiss(id);
}

/** A toast with a spinner that stays until it is replaced or dismissed. */
export function notifyLoading(message: string): string | number {
  return toast.loading(message);
}

/** An error toast; with `id` it takes the place of that toast. */
export function notifyError(message: string, id?: string | number): string | number {
  return toast.error(message, { id });
}

/** An error toast that stays until it is closed: for what the player must not miss. */
export function notifyLastingError(message: string): string | number {
  return toast.error(message, { duration: Infinity, closeButton: true });
}
